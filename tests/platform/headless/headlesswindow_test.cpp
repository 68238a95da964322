/*
 * Opens windows without a display, draws into them with OpenGL ES and reads the result back,
 * before and after growing them.
 */
#include "platform/headless/headlesswindow.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

namespace frostfin::platform {
namespace {

/// Paints the window green and reads its farthest pixel back.
bool isPaintedToItsCorner(Window& window) {
    window.beginDrawing();
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    std::array<GLubyte, 4> pixel{};
    // The farthest pixel would not come back green if the drawing surface were smaller than the
    // size the window reports.
    glReadPixels(window.size().width - 1, window.size().height - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel == std::array<GLubyte, 4>{0, 255, 0, 255};
}

TEST(HeadlessWindow, WindowsComeAndGoAndKeepTheirTexturesWhenTheyGrow) {
    // The second round shows that a window can be opened after an earlier one was destroyed.
    for (int round = 0; round < 2; ++round) {
        HeadlessWindow window({64, 48});
        EXPECT_TRUE(isPaintedToItsCorner(window));
        GLuint texture = 0;
        glGenTextures(1, &texture);
        // A generated name counts as a texture only once it has been bound, so the check after
        // resizing depends on this.
        glBindTexture(GL_TEXTURE_2D, texture);

        window.resize({200, 100});
        EXPECT_TRUE(isPaintedToItsCorner(window));
        EXPECT_TRUE(glIsTexture(texture));
    }
}

}  // namespace
}  // namespace frostfin::platform
