#include "engine/FrameDriver.h"
#include "support/SceneTest.h"

#include <QCoreApplication>

// One frame a second, so that its timer does not come within a test.
class FrameDriverTest : public SceneTest {
protected:
    FrameDriverTest() { engine.targetFrameRate = 1; }
};

TEST_F(FrameDriverTest, AnAnswerUnderTheLoadingPanelIsTakenUpAtOnceAndOtherwiseInTheNextFrame)
{
    const FrameDriver frames(engine);
    int answers = 0;

    engine.stage.isCovered = true;
    engine.dispatcher.Enqueue([&] { ++answers; });
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);

    engine.stage.isCovered = false;
    engine.dispatcher.Enqueue([&] { ++answers; });
    QCoreApplication::processEvents();
    EXPECT_EQ(answers, 1);
}
