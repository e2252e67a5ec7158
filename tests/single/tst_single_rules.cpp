// What the three single-player games share, without a window: each topic's
// key and the name its caption shows.
#include "core/catalogue.h"
#include "games/single/single_rules.h"

#include <QTest>

// Checks, for every catalogue topic, the key single::topicKey gives for its index and the caption
// single::topicName makes of that key in British and American English.
class SingleRulesTest : public QObject {
    Q_OBJECT
private slots:
    // Every built-in key, in catalogue order, in both variants.
    void topicNames_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("british");
        QTest::addColumn<QString>("american");
        // One table row: the catalogue key and the caption each variant should show for it.
        struct Row {
            const char* key;
            const char* british;
            const char* american;
        };
        // Rows must follow catalogue order, since a row's position is the index it is tested at.
        // Numbered keys mostly lose the number in the caption, so "Fruit (1)" shows as Fruit,
        // while "House (utensils 1)" keeps its brackets as "House (utensils)".
        const Row rows[] = {
            {"Adjectives (1)", "Adjectives", "Adjectives"},
            {"Adjectives (2)", "Adjectives", "Adjectives"},
            {"Adjectives (3)", "Adjectives", "Adjectives"},
            {"Baby animals", "Baby animals", "Baby animals"},
            {"Bathroom", "Bathroom", "Bathroom"},
            {"Birds", "Birds", "Birds"},
            {"Body", "Body", "Body"},
            {"Car", "Car", "Car"},
            {"Clothes (1)", "Clothes", "Clothes"},
            {"Clothes (2)", "Clothes", "Clothes"},
            {"Clothes (3)", "Clothes", "Clothes"},
            {"Clothes plus", "Clothes plus", "Clothes plus"},
            {"Colours", "Colours", "Colors"},
            {"Computer", "Computer", "Computer"},
            {"Containers", "Containers", "Containers"},
            {"Countries", "Countries", "Countries"},
            {"Directions", "Directions", "Directions"},
            {"Drinks", "Drinks", "Drinks"},
            {"Family", "Family", "Family"},
            {"Farm", "Farm", "Farm"},
            {"Flowers", "Flowers", "Flowers"},
            {"Food", "Food", "Food"},
            {"Fruit (1)", "Fruit", "Fruit"},
            {"Fruit (2)", "Fruit", "Fruit"},
            {"Furniture", "Furniture", "Furniture"},
            {"Garden", "Garden", "Yard"},
            {"Head", "Head", "Head"},
            {"Horror", "Horror", "Horror"},
            {"House (inside)", "House (inside)", "House (inside)"},
            {"House (outside)", "House (outside)", "House (outside)"},
            {"House (utensils 1)", "House (utensils)", "House (utensils)"},
            {"House (utensils 2)", "House (utensils)", "House (utensils)"},
            {"Illness", "Illness", "Illness"},
            {"Kitchen", "Kitchen", "Kitchen"},
            {"Landscapes", "Landscapes", "Landscapes"},
            {"Leisure (1)", "Hobbies", "Hobbies"},
            {"Leisure (2)", "Hobbies", "Hobbies"},
            {"Months", "Months", "Months"},
            {"Music (band)", "Music (band)", "Music (band)"},
            {"Music (orchestra)", "Music (orchestra)", "Music (orchestra)"},
            {"Numbers 1-9", "Numbers", "Numbers"},
            {"Numbers 10-19", "Numbers", "Numbers"},
            {"Numbers 20-100", "Numbers", "Numbers"},
            {"Nursery", "Nursery", "Nursery"},
            {"Occupations (1)", "Jobs", "Jobs"},
            {"Occupations (2)", "Jobs", "Jobs"},
            {"Occupations (3)", "Jobs", "Jobs"},
            {"Occupations (4)", "Jobs", "Jobs"},
            {"Occupations (5)", "Jobs", "Jobs"},
            {"Office", "Office", "Office"},
            {"Pets", "Pets", "Pets"},
            {"Places", "Places", "Places"},
            {"Positions", "Positions", "Positions"},
            {"Possessions", "Possessions", "Possessions"},
            {"School", "School", "School"},
            {"School subjects", "School subjects", "School subjects"},
            {"Shapes", "Shapes", "Shapes"},
            {"Shops", "Shops", "Stores"},
            {"Snacks", "Snacks", "Snacks"},
            {"Sports (1)", "Sports", "Sports"},
            {"Sports (2)", "Sports", "Sports"},
            {"Table", "Table", "Table"},
            {"Times of Day", "Times of Day", "Times of Day"},
            {"Times of year", "Times of year", "Times of year"},
            {"Tools", "Tools", "Tools"},
            {"Transport", "Transport", "Transport"},
            {"Travel", "Travel", "Travel"},
            {"Vegetables (1)", "Vegetables", "Vegetables"},
            {"Vegetables (2)", "Vegetables", "Vegetables"},
            {"Vehicles", "Vehicles", "Vehicles"},
            {"Verbs (1)", "Verbs", "Verbs"},
            {"Verbs (2)", "Verbs", "Verbs"},
            {"Verbs (3)", "Verbs", "Verbs"},
            {"Verbs (Home)", "Verbs (Home)", "Verbs (Home)"},
            {"Verbs (Play)", "Verbs (Play)", "Verbs (Play)"},
            {"Weather", "Weather", "Weather"},
            {"Zoo (1)", "Zoo", "Zoo"},
            {"Zoo (2)", "Zoo", "Zoo"},
        };
        // The build fails if the table and the catalogue differ in length, so a topic added to one
        // but not the other is caught at compile time.
        static_assert(std::size(rows) == catalogue::TopicCount);
        // index counts up from 0 with each row, matching its catalogue position.
        int index = 0;
        for (const Row& r : rows) {
            // The key doubles as the row name, so a failing row names its topic.
            QTest::newRow(r.key) << index << QString::fromLatin1(r.key) << QString::fromLatin1(r.british)
                                 << QString::fromLatin1(r.american);
            ++index;
        }
    }
    void topicNames()
    {
        QFETCH(int, index);
        QFETCH(QString, key);
        QFETCH(QString, british);
        QFETCH(QString, american);
        // The key for the index must match before it is turned into a caption.
        QCOMPARE(single::topicKey(index), key);
        // false asks for the British caption and true for the American one; only a few keys
        // differ, such as Colours showing as Colors, Garden as Yard and Shops as Stores.
        QCOMPARE(single::topicName(key, false), british);
        QCOMPARE(single::topicName(key, true), american);
    }
};

// No QApplication is made, as these are plain functions that need no window.
QTEST_APPLESS_MAIN(SingleRulesTest)
#include "tst_single_rules.moc"
