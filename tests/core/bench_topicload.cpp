// How long loading a built-in topic takes: all 78 topics of the generated
// data, once per English variant (word list read and searched, every picture
// decoded once into Dummy.Picture1).
#include "../support/testkit.h"
#include "core/catalogue.h"
#include "core/shared.h"
#include "core/ui/topic_loader.h"

#include <QFileInfo>
#include <QTest>

class BenchTopicLoad : public QObject {
    Q_OBJECT
private slots:
    void allTopics_data();
    void allTopics();
};

void BenchTopicLoad::allTopics_data()
{
    QTest::addColumn<bool>("american");
    QTest::newRow("British") << false;
    QTest::newRow("American") << true;
}

void BenchTopicLoad::allTopics()
{
    QFETCH(bool, american);
    const QString dir = qEnvironmentVariable("PW_APP_DIR") + "/";
    if (!QFileInfo::exists(dir + (american ? "Words_US.txt" : "Words_UK.txt")))
        QSKIP("the word lists have not been generated");
    TestWorld world;
    int failures = 0;
    world.respond([&failures](QWidget* w) {
        ++failures;
        w->hide();
    });
    Shared& s = shared();
    s.AppFolder = dir;
    s.UsEnglish = american;
    QBENCHMARK {
        for (int i = 0; i < catalogue::TopicCount; ++i) {
            s.CurrentTopic = catalogue::keyFor(i, catalogue::caption(i, american));
            topics::loadTopic();
        }
    }
    QCOMPARE(failures, 0);
}

QTEST_MAIN(BenchTopicLoad)
#include "bench_topicload.moc"
