#include "tools/respack/art/Panels.hpp"

#include "tools/respack/Draw.hpp"
#include "tools/respack/LevelLayout.hpp"
#include "tools/respack/art/Icons.hpp"
#include "tools/respack/art/Widgets.hpp"

namespace respack::art {

namespace {

// One board size serves all three panels: the game swaps the picture and keeps the scale. Its buttons
// stand in a column 91 to 101 design units apart at y 226 to 430 about a centre of (510, 383).
constexpr int kBoardWidth = 440;
constexpr int kBoardHeight = 480;
constexpr int kButtonWidth = 260;
constexpr int kButtonHeight = 84;
constexpr int kPopupWidth = 440;
constexpr int kPopupHeight = 420;
constexpr int kVideoWidth = 280;
constexpr int kVideoHeight = 88;
constexpr int kCloseSize = 72;
constexpr int kCaptionWidth = 420;
constexpr int kCaptionHeight = 120;

// Rows of a board picture, from its top, for a design y: the board stands centred on design y 384.
float boardRow(float designY) {
    return static_cast<float>(kBoardHeight) * 0.5f - (designY - 384.0f);
}

Image dimBackdrop() {
    Image image(kFrameWidth, kFrameHeight);
    const auto w = static_cast<float>(kFrameWidth);
    const auto h = static_cast<float>(kFrameHeight);
    // Darker towards the edges, so the board in the middle looks lit.
    fill(image, rect(0.0f, 0.0f, w, h),
         Paint::radial(rgb(0x140b05, 0.45f), rgb(0x140b05, 0.75f), {w * 0.5f, h * 0.5f}, w * 0.62f));
    return image;
}

Image labelledButton(Studio& studio, Swatch swatch, Shape (*icon)(float, float, float), const char* caption) {
    Image image = pillButton(kButtonWidth, kButtonHeight, swatch);
    const float cy = static_cast<float>(kButtonHeight - kShadowDrop) * 0.5f;
    const float iconX = 48.0f;
    whiteIcon(image, icon(iconX, cy, 46.0f));
    drawText(image, studio.text, buttonLettering(44), caption, (iconX + 24.0f + kButtonWidth - 18.0f) * 0.5f,
             cy, 150.0f);
    return image;
}

// A row of three stars above the completion board's buttons.
void stars(Image& image, float cx, float cy) {
    const float offsets[] = {-70.0f, 0.0f, 70.0f};
    const float sizes[] = {25.0f, 32.0f, 25.0f};
    const float lifts[] = {7.0f, 0.0f, 7.0f};
    for (int i = 0; i < 3; ++i) {
        const float x = cx + offsets[i];
        const float y = cy + lifts[i];
        const Shape s = star(x, y, sizes[i], sizes[i] * 0.5f, 5).grown(3.0f);
        fill(image, s.moved(0.0f, 3.0f), kShadow);
        fill(image, s.grown(3.0f), kInk);
        fill(image, s, Paint::vertical(rgb(0xfff59a), rgb(0xf5a300), y - sizes[i], y + sizes[i]));
        fill(image, star(x - sizes[i] * 0.12f, y - sizes[i] * 0.15f, sizes[i] * 0.35f, sizes[i] * 0.15f, 5),
             kWhite.withAlpha(0.5f));
    }
}

Image pauseBoard(Studio& studio) {
    Image image = board(kBoardWidth, kBoardHeight);
    const float cx = static_cast<float>(kBoardWidth) * 0.5f;
    ribbon(image, studio.text, cx, 62.0f, 300.0f, 64.0f, kBlue, "PAUSED", 46);
    return image;
}

Image completeBoard(Studio& studio) {
    Image image = board(kBoardWidth, kBoardHeight);
    const float cx = static_cast<float>(kBoardWidth) * 0.5f;
    ribbon(image, studio.text, cx, 54.0f, 330.0f, 60.0f, kGreen, "LEVEL COMPLETE!", 42);
    // Between the ribbon and the next button, whose top edge is 164 rows down.
    stars(image, cx, 128.0f);
    return image;
}

Image gameOverBoard(Studio& studio) {
    Image image = board(kBoardWidth, kBoardHeight);
    const float cx = static_cast<float>(kBoardWidth) * 0.5f;
    // The caption is a picture of its own drawn over the board's top (design y 535); below the two
    // buttons (design y 430 and 313) a sad face and a word of comfort fill the bottom.
    studio.emoji.draw(image, U'\U0001F61F', cx - 88.0f, boardRow(212.0f), 62.0f);
    drawText(image, studio.text, inkLettering(40), "TRY AGAIN!", cx + 38.0f, boardRow(212.0f));
    return image;
}

Image gameOverCaption(Studio& studio) {
    Image image(kCaptionWidth, kCaptionHeight);
    drawText(image, studio.text, headingLettering(86, rgb(0xff8a7a), rgb(0xc8141e)), "Game Over",
             static_cast<float>(kCaptionWidth) * 0.5f, static_cast<float>(kCaptionHeight) * 0.5f,
             static_cast<float>(kCaptionWidth) - 16.0f);
    return image;
}

Image popupBoard(Studio& studio) {
    Image image = board(kPopupWidth, kPopupHeight);
    const float cx = static_cast<float>(kPopupWidth) * 0.5f;
    // Rows from the popup's top for design y, the popup centred on design y 384.
    auto row = [](float designY) { return static_cast<float>(kPopupHeight) * 0.5f - (designY - 384.0f); };
    ribbon(image, studio.text, cx - 14.0f, 58.0f, 270.0f, 60.0f, kRed, "NO HINTS LEFT", 40);
    studio.emoji.draw(image, U'\U0001F4A1', cx, row(455.0f), 78.0f, -8.0f);
    drawText(image, studio.text, inkLettering(30), "WATCH A VIDEO FOR ONE MORE HINT", cx, row(392.0f),
             360.0f);
    drawText(image, studio.text, inkLettering(24), "OR CLOSE TO KEEP SEARCHING", cx, row(243.0f), 360.0f);
    return image;
}

Image videoButton(Studio& studio) {
    Image image = pillButton(kVideoWidth, kVideoHeight, kGreen);
    const float cy = static_cast<float>(kVideoHeight - kShadowDrop) * 0.5f;
    whiteIcon(image, icons::videoCamera(54.0f, cy, 50.0f));
    drawText(image, studio.text, buttonLettering(44), "+1 HINT", 176.0f, cy, 150.0f);
    return image;
}

Image closeButton() {
    Image image = roundButton(kCloseSize, kRed);
    const float c = static_cast<float>(kCloseSize) * 0.5f;
    whiteIcon(image, icons::cross(c, c - 1.0f, 46.0f));
    return image;
}

} // namespace

void paintPanels(Studio& studio) {
    PackWriter& pack = studio.pack;
    pack.picture("levelcompletback.png", dimBackdrop());
    pack.picture("pause_screen_panal.png", pauseBoard(studio));
    pack.picture("lavel_complete_panal.png", completeBoard(studio));
    pack.picture("game_over_screen.png", gameOverBoard(studio));
    pack.picture("gameovertext.png", gameOverCaption(studio));
    pack.picture("pause_resume_button.png", labelledButton(studio, kGreen, icons::play, "RESUME"));
    pack.picture("levelcompleteplay_button.png", labelledButton(studio, kGreen, icons::play, "NEXT"));
    pack.picture("pause_restart_button.png", labelledButton(studio, kOrange, icons::restart, "RESTART"));
    pack.picture("pause_home_button.png", labelledButton(studio, kBlue, icons::home, "HOME"));
    pack.picture("poup_screen.png", popupBoard(studio));
    pack.picture("videoButton.png", videoButton(studio));
    pack.picture("close_button.png", closeButton());
}

} // namespace respack::art
