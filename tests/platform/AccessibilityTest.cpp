// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// What a screen reader finds: the roles and names of the labels, the button and the
// window, as Qt's own widgets give them.
#include "PlatformTest.h"

#include "platform/Label.h"
#include "platform/LabelStyle.h"
#include "platform/PushButton.h"

#include <QAccessible>

#include <string>

namespace {

class AccessibilityTest : public PlatformTest {
protected:
    static QString name(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    }
    static QAccessible::Role role(QObject* object) { return QAccessible::queryAccessibleInterface(object)->role(); }
};

TEST_F(AccessibilityTest, ALabelIsStaticTextNamedByItsCurrentCaption)
{
    auto* window = new TestWindow();
    auto* label = new platform::Label(*window, {0, 0, 1695, 495}, u"\uFF10", platform::LabelStyle{});
    window->present();

    EXPECT_EQ(role(label), QAccessible::StaticText);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(label)->state().focusable);
    // As the score label goes through a game: the name asked after each change.
    for (const char16_t* caption : {u"\uFF10", u"1", u"-2", u"", u"<b>x</b> & y", u"長い名前\nの二行目"}) {
        label->setCaption(caption);
        EXPECT_EQ(name(label), QString::fromUtf16(caption));
    }
}

TEST_F(AccessibilityTest, TheWindowIsAWindowNamedByItsCaptionHoldingItsControls)
{
    auto* window = new TestWindow();
    auto* label = new platform::Label(*window, {1200, 600, 4335, 735}, u"GAME OVER", platform::LabelStyle{});
    auto* button = new platform::PushButton(*window, {2760, 2520, 975, 1455}, u"おわる");
    window->present();

    EXPECT_EQ(role(window), QAccessible::Window);
    EXPECT_EQ(name(window), QStringLiteral("Test"));
    EXPECT_EQ(role(button), QAccessible::Button);
    EXPECT_EQ(name(button), QStringLiteral("おわる"));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(button)->state().focusable);
    QAccessibleInterface* windowInterface = QAccessible::queryAccessibleInterface(window);
    EXPECT_GE(windowInterface->indexOfChild(QAccessible::queryAccessibleInterface(label)), 0);
    EXPECT_GE(windowInterface->indexOfChild(QAccessible::queryAccessibleInterface(button)), 0);
}

// A screen reader that looks at a window while it waits to be shown (the play window
// while it asks for the name) keeps what it saw: Qt later says only "showing".
TEST_F(AccessibilityTest, AWindowAndItsLabelsAreVisibleAndShowingFromTheStartUntilHidden)
{
    auto* window = new TestWindow();
    auto* label = new platform::Label(*window, {0, 0, 1695, 495}, u"得点", platform::LabelStyle{});
    const auto shown = [](QObject* object) {
        const QAccessible::State state = QAccessible::queryAccessibleInterface(object)->state();
        return !state.invisible && !state.offscreen;
    };
    EXPECT_TRUE(shown(window)) << "before it is first shown";
    EXPECT_TRUE(shown(label)) << "before its window is first shown";
    window->present();
    EXPECT_TRUE(shown(window));
    EXPECT_TRUE(shown(label));
    label->hide();
    EXPECT_FALSE(shown(label));
    window->hide();
    EXPECT_FALSE(shown(window));
}

} // namespace
