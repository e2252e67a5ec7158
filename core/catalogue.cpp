/*
 * Maps chooser indices to the British topic keys used by both word lists, to the captions each
 * English variant shows, and from a caption back to its key. It also gives each key's word count
 * and whether its pictures come from the American folder. For every entry 0 to 77, keyFor undoes
 * what caption did: it reverses the American renames and the Hobbies and Jobs relabelling.
 */
#include "core/catalogue.h"

#include <QStringList>

namespace catalogue {
namespace {
// Keys in index order.
const char* const Keys[TopicCount] = {
    "Adjectives (1)", "Adjectives (2)", "Adjectives (3)", "Baby animals", "Bathroom", "Birds",
    "Body", "Car", "Clothes (1)", "Clothes (2)", "Clothes (3)", "Clothes plus",
    "Colours", "Computer", "Containers", "Countries", "Directions", "Drinks",
    "Family", "Farm", "Flowers", "Food", "Fruit (1)", "Fruit (2)",
    "Furniture", "Garden", "Head", "Horror", "House (inside)", "House (outside)",
    "House (utensils 1)", "House (utensils 2)", "Illness", "Kitchen", "Landscapes", "Leisure (1)",
    "Leisure (2)", "Months", "Music (band)", "Music (orchestra)", "Numbers 1-9", "Numbers 10-19",
    "Numbers 20-100", "Nursery", "Occupations (1)", "Occupations (2)", "Occupations (3)", "Occupations (4)",
    "Occupations (5)", "Office", "Pets", "Places", "Positions", "Possessions",
    "School", "School subjects", "Shapes", "Shops", "Snacks", "Sports (1)",
    "Sports (2)", "Table", "Times of Day", "Times of year", "Tools", "Transport",
    "Travel", "Vegetables (1)", "Vegetables (2)", "Vehicles", "Verbs (1)", "Verbs (2)",
    "Verbs (3)", "Verbs (Home)", "Verbs (Play)", "Weather", "Zoo (1)", "Zoo (2)",
};

// Indices 35 and 36 are "Leisure (1)" and "Leisure (2)"; 44 to 48 are "Occupations (1)" to
// "Occupations (5)".
bool isHobbies(int i) { return i == 35 || i == 36; }
bool isJobs(int i) { return i >= 44 && i <= 48; }
} // namespace

QString key(int index)
{
    if (index < 0 || index >= TopicCount)
        return {};
    return QString::fromLatin1(Keys[index]);
}

QString caption(int index, bool american)
{
    if (index == OtherEntry)
        return QStringLiteral("Other");
    // OtherEntry equals TopicCount, so every index that gets past this check reads Keys in range.
    if (index < 0 || index > OtherEntry)
        return {};
    if (american) {
        if (index == 12)
            return QStringLiteral("Colors");
        if (index == 25)
            return QStringLiteral("Garden / Yard");
        if (index == 57)
            return QStringLiteral("Stores");
    }
    if (isHobbies(index))
        return QStringLiteral("Hobbies ") + QString::fromLatin1(Keys[index]).right(3);
    if (isJobs(index))
        return QStringLiteral("Jobs ") + QString::fromLatin1(Keys[index]).right(3);
    return QString::fromLatin1(Keys[index]);
}

QString keyFor(int index, const QString& caption)
{
    // Entries 12, 25 and 57 ignore the caption, so the British and the American caption both lead
    // to the same British key.
    if (index == 12)
        return QStringLiteral("Colours");
    if (index == 25)
        return QStringLiteral("Garden");
    if (index == 57)
        return QStringLiteral("Shops");
    // right(4) takes the space as well: "Hobbies (2)" yields " (2)", so the key is "Leisure (2)".
    if (isHobbies(index))
        return QStringLiteral("Leisure") + caption.right(4);
    if (isJobs(index))
        return QStringLiteral("Occupations") + caption.right(4);
    return caption;
}

int wordCount(const QString& key)
{
    if (key == QLatin1String("Months"))
        return 12;
    if (key == QLatin1String("Numbers 10-19"))
        return 10;
    // Any other string counts as 9, an unknown key included.
    return 9;
}

bool usesAmericanPictures(const QString& key)
{
    static const QStringList keys = {QStringLiteral("Occupations (2)"), QStringLiteral("Occupations (3)"),
                                     QStringLiteral("Verbs (3)"), QStringLiteral("Transport"),
                                     QStringLiteral("Vehicles")};
    return keys.contains(key);
}

} // namespace catalogue
