// SPDX-FileCopyrightText: 2026 Velkaro
// SPDX-License-Identifier: MIT
// What the three windows look like: each window grabbed at one device pixel per
// logical pixel (15 twips) and sampled. The pictures are real art that may be
// regenerated, so expected colours come from the pictures themselves, and scaled or
// anti-aliased pixels are compared with a tolerance.
#include "GameFixture.h"

#include "assets/Pictures.h"
#include "core/Geometry.h"
#include "platform/ImageBox.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "platform/Twips.h"
#include "tests/support/Falls.h"

#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QRect>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>

namespace {

// Largest difference of one channel, 0 to 255.
constexpr int kSame = 0;       // a fill or a picture drawn pixel for pixel
constexpr int kScaled = 28;    // a picture scaled by the toolkit's smooth filter
constexpr int kAntialias = 40; // a text pixel between its back and fore colours

using core::geometry::kFallStep;
using core::geometry::kStartTop;

const QColor kCyan(0, 255, 255);
const QColor kLightGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 192, 0);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

QRect pixels(core::TwipRect box)
{
    return {platform::toPixels(box.left), platform::toPixels(box.top), platform::toPixels(box.width),
        platform::toPixels(box.height)};
}

int difference(QColor a, QColor b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// How far `colour` lies from every blend of `from` and `to`: anti-aliased text is
// such a blend of its back and fore colours.
int differenceFromBlend(QColor colour, QColor from, QColor to)
{
    const std::array<double, 3> c{double(colour.red()), double(colour.green()), double(colour.blue())};
    const std::array<double, 3> f{double(from.red()), double(from.green()), double(from.blue())};
    const std::array<double, 3> t{double(to.red()), double(to.green()), double(to.blue())};
    double along = 0;
    double length = 0;
    for (int i = 0; i < 3; ++i) {
        along += (c[i] - f[i]) * (t[i] - f[i]);
        length += (t[i] - f[i]) * (t[i] - f[i]);
    }
    const double share = length > 0 ? std::clamp(along / length, 0.0, 1.0) : 0.0;
    double worst = 0;
    for (int i = 0; i < 3; ++i)
        worst = std::max(worst, std::abs(c[i] - (f[i] + share * (t[i] - f[i]))));
    return static_cast<int>(std::lround(worst));
}

// `front` with straight alpha laid over the opaque `back`.
QColor over(QColor front, QColor back)
{
    const double a = front.alphaF();
    auto mix = [a](int f, int b) { return static_cast<int>(std::lround(f * a + b * (1 - a))); };
    return {mix(front.red(), back.red()), mix(front.green(), back.green()), mix(front.blue(), back.blue())};
}

// A window or box as it is drawn, one device pixel per logical pixel.
QImage shot(QWidget& widget)
{
    QCoreApplication::processEvents();
    const QPixmap grabbed = widget.grab();
    EXPECT_EQ(grabbed.devicePixelRatio(), 1.0) << "the checks count 15 twips to a pixel";
    return grabbed.toImage().convertToFormat(QImage::Format_RGB32);
}

QImage image(const platform::Picture& picture)
{
    return picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A stretched box's picture at the box's pixel size, transparency kept.
QImage scaledTo(const platform::Picture& picture, QSize size)
{
    return picture.pixmap()
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .toImage()
        .convertToFormat(QImage::Format_ARGB32);
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

// Counts the pixels of `area` for which `wrong` holds, and names the first.
template <class Predicate> int countWrong(QRect area, Predicate wrong, std::string* first = nullptr)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!wrong(x, y))
                continue;
            if (count == 0 && first) {
                // Appended piece by piece: GCC 12 warns falsely on "(" + std::string.
                first->assign("(");
                first->append(std::to_string(x)).append(", ").append(std::to_string(y)).append(")");
            }
            ++count;
        }
    }
    return count;
}

// Every pixel of `area` in the shot is exactly `colour`.
void expectFilled(const QImage& shot, QRect area, QColor colour, const char* what)
{
    std::string first;
    const auto isWrong = [&](int x, int y) { return difference(at(shot, x, y), colour) > kSame; };
    const int wrong = countWrong(area, isWrong, &first);
    EXPECT_EQ(wrong, 0) << what << ": " << wrong << " pixels of " << area.width() * area.height() << " are not "
                        << colour.name().toStdString() << ", the first at " << first;
}

// One label box: every pixel a blend of its back and fore colours, with enough of
// each to show a filled box and a caption in it.
void expectLabelBox(const QImage& shot, QRect box, QColor back, QColor fore, const char* name)
{
    std::string first;
    const int strays = countWrong(
        box, [&](int x, int y) { return differenceFromBlend(at(shot, x, y), back, fore) > kAntialias; }, &first);
    const int backPixels = countWrong(box, [&](int x, int y) { return difference(at(shot, x, y), back) <= kSame; });
    const int forePixels = countWrong(box, [&](int x, int y) { return difference(at(shot, x, y), fore) <= kScaled; });
    const int area = box.width() * box.height();
    EXPECT_EQ(strays, 0) << name << ": pixels of neither colour, the first at " << first;
    EXPECT_GT(backPixels, area / 4) << name << ": the box is not filled with its back colour";
    EXPECT_GT(forePixels, 10) << name << ": no caption in its fore colour";
    // The caption never reaches these corners: the fill reaches the box's edges.
    for (QPoint corner : {box.topLeft(), box.bottomRight()})
        EXPECT_EQ(difference(at(shot, corner.x(), corner.y()), back), 0)
            << name << " at (" << corner.x() << ", " << corner.y() << ")";
}

// The pixels of a sprite picture's box: where the sprite is transparent exactly
// what lies behind, elsewhere the sprite laid over it.
struct SpriteMatch {
    int transparent = 0;
    int transparentWrong = 0;
    int painted = 0;
    int paintedWrong = 0;
};

SpriteMatch matchSprite(const QImage& shot, const QImage& behind, QRect box, const QImage& sprite)
{
    SpriteMatch match;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QColor front = sprite.pixelColor(x, y);
            const QColor seen = at(shot, box.left() + x, box.top() + y);
            const QColor back = at(behind, box.left() + x, box.top() + y);
            if (front.alpha() == 0) {
                ++match.transparent;
                match.transparentWrong += difference(seen, back) > kSame;
            } else {
                ++match.painted;
                match.paintedWrong += difference(seen, over(front, back)) > kScaled;
            }
        }
    }
    return match;
}

void expectSprite(const SpriteMatch& match, const char* where)
{
    EXPECT_GT(match.transparent, 0) << where << ": the sprite has a transparent surround";
    EXPECT_EQ(match.transparentWrong, 0) << where << ": what lies behind shows where the sprite is transparent";
    EXPECT_GT(match.painted, 0) << where;
    EXPECT_LE(match.paintedWrong, match.painted / 50) << where << ": the sprite fills its box, scaled";
}

QColor labelBack()
{
    return QApplication::palette("QLabel").color(QPalette::Window);
}

QColor labelText()
{
    return QApplication::palette("QLabel").color(QPalette::WindowText);
}

} // namespace

using Screenshot = GameFixture;

// ---- Title window ---------------------------------------------------------------

namespace {

struct TitleLabel {
    const char* name;
    core::TwipRect place;
    QColor back;
    QColor fore;
};

const std::array<TitleLabel, 3> kTitleLabels{{
    {"Label1", {480, 2640, 5775, 735}, kWhite, kGreen},
    {"Label2", {4800, 5040, 1815, 255}, kBlack, kYellow},
    {"Label3", {1920, 3600, 3135, 375}, kWhite, kGreen},
}};

bool inTitleLabel(int x, int y)
{
    return std::any_of(kTitleLabels.begin(), kTitleLabels.end(),
        [&](const TitleLabel& label) { return pixels(label.place).contains(x, y); });
}

constexpr QSize kTitlePicture(450, 400);

} // namespace

TEST_F(Screenshot, TheTitlePictureIsDrawnUnscaledFromTheTopLeftAndClippedAtTheClientEdge)
{
    forms.start();
    const QImage picture = image(platform::Picture::fromResource(assets::binding(assets::PictureId::Title).resource));
    ASSERT_EQ(picture.size(), kTitlePicture);

    const QImage design = shot(*title());
    ASSERT_EQ(design.size(), QSize(446, 357)) << "6690 x 5355 twips";
    EXPECT_EQ(difference(at(design, 445, 356), at(picture, 445, 356)), 0) << "the bottom-right corner";
    std::string first;
    const int wrong = countWrong(
        design.rect(),
        [&](int x, int y) { return !inTitleLabel(x, y) && difference(at(design, x, y), at(picture, x, y)) > kSame; },
        &first);
    EXPECT_EQ(wrong, 0) << "outside the labels the picture shows pixel for pixel; first wrong at " << first;

    // Enlarged: the picture keeps its size and the cyan back colour shows beyond it.
    title()->resize(500, 450);
    const QImage enlarged = shot(*title());
    ASSERT_EQ(enlarged.size(), QSize(500, 450));
    expectFilled(enlarged, QRect(450, 0, 50, 450), kCyan, "right of the picture");
    expectFilled(enlarged, QRect(0, 400, 500, 50), kCyan, "below the picture");
    const int changed = countWrong(QRect(QPoint(0, 0), kTitlePicture),
        [&](int x, int y) { return !inTitleLabel(x, y) && difference(at(enlarged, x, y), at(picture, x, y)) > kSame; });
    EXPECT_EQ(changed, 0) << "the picture is not stretched to the larger window";
}

TEST_F(Screenshot, EachTitleLabelIsAnOpaqueBoxOfItsBackColourWithItsCaptionInItsForeColour)
{
    forms.start();
    const QImage window = shot(*title());
    for (const TitleLabel& label : kTitleLabels)
        expectLabelBox(window, pixels(label.place), label.back, label.fore, label.name);
}

// ---- Play window ----------------------------------------------------------------

namespace {

constexpr core::TwipRect kPlayfield{0, 0, 7455, 8700};
constexpr core::TwipRect kCatcher{3480, 7800, 1155, 345};
constexpr core::TwipRect kRules{7680, 5400, 2535, 2535};
constexpr float kCatcherTop = 7800;
constexpr float kSlotSize = 735;
constexpr float kKeyStep = 110;

struct PanelLabel {
    const char* name;
    core::TwipRect place;
    bool white; // else the toolkit's label colour
};

const std::array<PanelLabel, 7> kPanelLabels{{
    {"Label1", {8160, 2040, 1695, 375}, false},
    {"Label2", {8520, 2520, 975, 495}, false},
    {"Label3", {8520, 3480, 855, 375}, false},
    {"Label4", {8160, 3960, 1695, 495}, false},
    {"Label5", {8040, 240, 2055, 375}, false},
    {"Label6", {8040, 840, 2055, 375}, false},
    {"Label7", kRules, true},
}};

float slotTopAfter(int ticks)
{
    return kStartTop + kFallStep * static_cast<float>(ticks);
}

// Only the test's own ticks move the game from here on: the fixture hands the game
// over before any event runs after the game start, and the real timer stops here.
void holdTimer(screens::Form2& form)
{
    form.Timer1->setEnabled(false);
}

} // namespace

TEST_F(Screenshot, ThePlayfieldFillsItsBoxAndTheWindowIsLightGreyBesideIt)
{
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ASSERT_NE(form, nullptr);
    holdTimer(*form);
    const QImage window = shot(*form);
    ASSERT_EQ(window.size(), QSize(686, 578)) << "10290 x 8670 twips";

    // Between the playfield and the panel, below the rules and at the far right.
    expectFilled(window, QRect(497, 0, 15, 578), kLightGrey, "right of the playfield");
    expectFilled(window, QRect(497, 530, 189, 48), kLightGrey, "below the rules");
    expectFilled(window, QRect(682, 0, 4, 578), kLightGrey, "right of the panel");

    // The playfield picture scaled to 497 x 580 pixels, its bottom row clipped;
    // sampled on a grid around the catcher.
    const QRect box = pixels(kPlayfield);
    const QImage playfield = scaledTo(form->Image1->picture(), box.size());
    const QRect catcher = pixels(kCatcher);
    int samples = 0;
    int wrong = 0;
    for (int y = 0; y < window.height(); y += 7) {
        for (int x = 0; x < box.width(); x += 7) {
            if (catcher.contains(x, y))
                continue;
            ++samples;
            wrong += difference(at(window, x, y), at(playfield, x, y)) > kScaled;
        }
    }
    EXPECT_LE(wrong, samples / 50) << "of " << samples << " samples of the playfield";
}

TEST_F(Screenshot, PanelLabelsAreOpaqueBoxesInTheLabelColoursAndTheRulesBoxIsWhite)
{
    screens::Form2* form = startGame(QStringLiteral("たろう"), {0, 0});
    ASSERT_NE(form, nullptr);
    const QImage window = shot(*form);
    for (const PanelLabel& label : kPanelLabels) {
        const QRect box = pixels(label.place);
        expectLabelBox(window, box, label.white ? kWhite : labelBack(), labelText(), label.name);
        // Exactly its box: the grey shows on the ring around it.
        const QRect ring = box.adjusted(-1, -1, 1, 1);
        expectFilled(window, QRect(ring.topLeft(), QSize(ring.width(), 1)), kLightGrey, label.name);
        expectFilled(window, QRect(ring.bottomLeft(), QSize(ring.width(), 1)), kLightGrey, label.name);
        expectFilled(window, QRect(ring.topLeft(), QSize(1, ring.height())), kLightGrey, label.name);
        expectFilled(window, QRect(ring.topRight(), QSize(1, ring.height())), kLightGrey, label.name);
    }
}

class FallingSprite : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FallingSprite, FillsItsSquareSlotWithThePlayfieldShowingAroundTheFigure)
{
    const int kind = GetParam();
    constexpr int kLane = 2;
    constexpr int kTicks = 10;
    screens::Form2* form = startGame(QStringLiteral("p"), {kLane, kind});
    ASSERT_NE(form, nullptr);
    ticks(kTicks);
    holdTimer(*form);
    platform::ImageBox& slot = *form->fruit[kLane];
    const float top = form->state.fruit[kLane].top;
    ASSERT_GE(top, slotTopAfter(kTicks));
    ASSERT_TRUE(slot.shown());

    const QImage window = shot(*form);
    slot.setShown(false);
    const QImage behind = shot(*form);
    slot.setShown(true);

    const QRect box = pixels({2880, top, kSlotSize, kSlotSize});
    ASSERT_EQ(box.size(), QSize(49, 49));
    const QImage sprite = scaledTo(form->furutu1[kind]->picture(), box.size());
    expectSprite(matchSprite(window, behind, box, sprite), "in the slot");

    // Behind the figure lies the playfield, not the window's grey; nothing is drawn
    // outside the box.
    EXPECT_GT(difference(at(behind, box.left(), box.top()), kLightGrey), kScaled);
    const QRect ring = box.adjusted(-1, -1, 1, 1);
    const int outside = countWrong(
        ring, [&](int x, int y) { return !box.contains(x, y) && difference(at(window, x, y), at(behind, x, y)) > 0; });
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, FallingSprite, ::testing::Range(0, 6));

namespace {

// A catcher place per lane, reached by whole key steps, that overlaps the lane's
// falling object without catching it (a catch needs slot left - 420 < left < slot
// left).
struct LaneOverCatcher {
    int lane;
    float slotLeft; // twips: the first object's left
    int rightSteps; // arrow key-downs, negative to the left
    bool drawnOver; // the object over the catcher, else under it
};

const std::array<LaneOverCatcher, 6> kLanesOverCatcher{{
    {0, 960, -22, false},
    {1, 1920, -14, false},
    {2, 2880, -5, false},
    {3, 3840, 4, false},
    {4, 4800, 12, true},
    {5, 5760, 21, true},
}};

void PrintTo(const LaneOverCatcher& lane, std::ostream* out)
{
    *out << "lane " << lane.lane << ", " << lane.rightSteps << " steps right";
}

} // namespace

class FallingPastTheCatcher : public GameFixture, public ::testing::WithParamInterface<LaneOverCatcher> {};

TEST_P(FallingPastTheCatcher, IsDrawnOverItInLanesFourAndFiveAndUnderItInLanesZeroToThree)
{
    const LaneOverCatcher lane = GetParam();
    constexpr int kAppleKind = 0;
    constexpr int kTicks = 32; // top 7400: the slot's rows cover the catcher's
    screens::Form2* form = startGame(QStringLiteral("p"), {lane.lane, kAppleKind});
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < std::abs(lane.rightSteps); ++i)
        key(lane.rightSteps < 0 ? Qt::Key_Left : Qt::Key_Right);
    const float catcherLeft = kCatcher.left + kKeyStep * static_cast<float>(lane.rightSteps);
    ASSERT_EQ(form->car->left(), catcherLeft);
    ticks(kTicks);
    holdTimer(*form);
    platform::ImageBox& slot = *form->fruit[lane.lane];
    const float top = form->state.fruit[lane.lane].top;
    ASSERT_GE(top, slotTopAfter(kTicks));
    ASSERT_TRUE(slot.shown()) << "neither caught nor missed";

    const QImage window = shot(*form);
    slot.setShown(false);
    const QImage catcherOnly = shot(*form);
    slot.setShown(true);

    const QRect box = pixels({lane.slotLeft, top, kSlotSize, kSlotSize});
    const QRect overlap = box & pixels({catcherLeft, kCatcherTop, kCatcher.width, kCatcher.height});
    ASSERT_GE(overlap.width(), 40);
    ASSERT_GE(overlap.height(), 15) << "top " << top;
    const QImage apple = scaledTo(form->furutu1[kAppleKind]->picture(), box.size());

    // Where the apple's opaque pixels and the catcher's differ clearly, one of them
    // shows: the front one.
    int compared = 0;
    int appleShows = 0;
    int catcherShows = 0;
    for (int y = overlap.top(); y <= overlap.bottom(); ++y) {
        for (int x = overlap.left(); x <= overlap.right(); ++x) {
            const QColor front = apple.pixelColor(x - box.left(), y - box.top());
            const QColor catcher = at(catcherOnly, x, y);
            if (front.alpha() < 255 || difference(front, catcher) < 80)
                continue;
            ++compared;
            appleShows += difference(at(window, x, y), front) <= kScaled;
            catcherShows += difference(at(window, x, y), catcher) <= kSame;
        }
    }
    ASSERT_GT(compared, 100);
    if (lane.drawnOver)
        EXPECT_GE(appleShows, compared * 95 / 100) << "of " << compared;
    else
        EXPECT_EQ(catcherShows, compared);
}

INSTANTIATE_TEST_SUITE_P(EveryLane, FallingPastTheCatcher, ::testing::ValuesIn(kLanesOverCatcher),
    [](const ::testing::TestParamInfo<LaneOverCatcher>& info) { return "Lane" + std::to_string(info.param.lane); });

TEST_F(Screenshot, TheRulesLabelCoversTheCatcherWhereTheyMeet)
{
    constexpr int kRightSteps = 40; // left 7880: past 6525, under the rules box
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ASSERT_NE(form, nullptr);
    for (int i = 0; i < kRightSteps; ++i)
        key(Qt::Key_Right);
    const float catcherLeft = kCatcher.left + kKeyStep * kRightSteps;
    ASSERT_EQ(form->car->left(), catcherLeft);

    const QImage window = shot(*form);
    const QRect catcher = pixels({catcherLeft, kCatcher.top, kCatcher.width, kCatcher.height});
    const QRect rules = pixels(kRules);
    const QRect covered = catcher & rules;
    ASSERT_EQ(covered.height(), 9) << "the catcher's top 135 twips";
    const QImage picture = scaledTo(form->car->picture(), catcher.size());

    // The catcher's top rows would show were they drawn over the label.
    const int distinct = countWrong(covered, [&](int x, int y) {
        return differenceFromBlend(at(picture, x - catcher.left(), y - catcher.top()), kWhite, labelText())
            > kAntialias;
    });
    ASSERT_GT(distinct, covered.width() * covered.height() / 2);
    std::string first;
    const int notLabel = countWrong(
        covered, [&](int x, int y) { return differenceFromBlend(at(window, x, y), kWhite, labelText()) > kAntialias; },
        &first);
    EXPECT_EQ(notLabel, 0) << "the label is in front; first catcher pixel at " << first;

    // Below the label the catcher shows, over the grey beyond the playfield.
    const QRect below(catcher.left(), rules.bottom() + 1, catcher.width(), catcher.bottom() - rules.bottom());
    const int notCatcher = countWrong(below, [&](int x, int y) {
        return difference(at(window, x, y), at(picture, x - catcher.left(), y - catcher.top())) > kScaled;
    });
    EXPECT_LE(notCatcher, below.width() * below.height() / 50);
}

TEST_F(Screenshot, TheSpriteBankShowsAtTheRightOfAWindowWiderThanItsLeftEdge)
{
    constexpr std::array<float, 6> kBankTops{720, 1560, 2400, 3240, 4200, 4920};
    screens::Form2* form = startGame(QStringLiteral("p"), {0, 0});
    ASSERT_NE(form, nullptr);
    EXPECT_LT(shot(*form).width(), pixels({10440, 0, 0, 0}).left()) << "not seen at the design size";

    form->resize(platform::toPixels(11500), form->height());
    const QImage window = shot(*form);
    ASSERT_EQ(window.width(), 767);
    for (int kind = 0; kind < 6; ++kind) {
        const QRect box = pixels({10440, kBankTops[kind], 720, 660});
        ASSERT_EQ(box.size(), QSize(48, 44));
        QImage grey(window.size(), QImage::Format_RGB32);
        grey.fill(kLightGrey);
        const std::string where = "furutu1(" + std::to_string(kind) + ")";
        expectSprite(
            matchSprite(window, grey, box, scaledTo(form->furutu1[kind]->picture(), box.size())), where.c_str());
    }
}

// ---- Game-over window -----------------------------------------------------------

namespace {

constexpr core::TwipRect kGameOverLabel{1200, 600, 4335, 735};
constexpr core::TwipRect kEndButton{2760, 2520, 975, 1455};

} // namespace

class GameOverShot : public GameFixture {
protected:
    screens::Form3* endGame()
    {
        // Every pick lane 0, an apple: three misses with the catcher at its start.
        if (!startGame(QStringLiteral("p"), {0, 0}))
            return nullptr;
        ticks(kTicksToMiss * 3);
        return gameOver();
    }

    static QImage picture()
    {
        return image(platform::Picture::fromResource(assets::binding(assets::PictureId::GameOver).resource));
    }
};

TEST_F(GameOverShot, ThePictureIsDrawnUnscaledAndTheWindowColourShowsBeyondIt)
{
    screens::Form3* form = endGame();
    ASSERT_NE(form, nullptr);
    const QImage art = picture();
    ASSERT_EQ(art.size(), QSize(450, 400));
    const QRect label = pixels(kGameOverLabel);
    const QRect button = pixels(kEndButton);
    auto pictureWrong = [&](const QImage& window) {
        return countWrong(
            QRect(0, 0, std::min(450, window.width()), std::min(400, window.height())), [&](int x, int y) {
                return !label.contains(x, y) && !button.contains(x, y)
                    && difference(at(window, x, y), at(art, x, y)) > kSame;
            });
    };

    const QImage design = shot(*form);
    ASSERT_EQ(design.size(), QSize(439, 300)) << "6585 x 4500 twips";
    EXPECT_EQ(pictureWrong(design), 0) << "clipped at the client edge, pixel for pixel";

    form->resize(500, 450);
    const QImage enlarged = shot(*form);
    ASSERT_EQ(enlarged.size(), QSize(500, 450));
    EXPECT_EQ(pictureWrong(enlarged), 0) << "not stretched";
    const QColor windowColour = QApplication::palette().color(QPalette::Window);
    expectFilled(enlarged, QRect(450, 0, 50, 450), windowColour, "right of the picture");
    expectFilled(enlarged, QRect(0, 400, 500, 50), windowColour, "below the picture");
}

TEST_F(GameOverShot, GameOverIsRedLettersWithThePictureShowingBetweenThem)
{
    screens::Form3* form = endGame();
    ASSERT_NE(form, nullptr);
    const QImage art = picture();
    const QImage window = shot(*form);
    const QRect label = pixels(kGameOverLabel);

    int pictureShows = 0;
    int red = 0;
    int neither = 0;
    int leftmostRed = label.right();
    for (int y = label.top(); y <= label.bottom(); ++y) {
        for (int x = label.left(); x <= label.right(); ++x) {
            const QColor seen = at(window, x, y);
            const QColor behind = at(art, x, y);
            if (difference(seen, behind) <= kSame) {
                ++pictureShows;
            } else if (difference(seen, kRed) <= kScaled) {
                ++red;
                leftmostRed = std::min(leftmostRed, x);
            } else {
                neither += differenceFromBlend(seen, behind, kRed) > kAntialias;
            }
        }
    }
    const int area = label.width() * label.height();
    EXPECT_GT(pictureShows, area / 2) << "a transparent label: the picture shows between the letters";
    EXPECT_GT(red, 300) << "red letters";
    EXPECT_EQ(neither, 0) << "nothing but the picture and red letters, anti-aliased";
    EXPECT_LT(leftmostRed - label.left(), 12) << "left-aligned from the label's left edge";
}
