/*
 * Checks the step that picks a renderer by background code and reports whether it drew, failed or
 * had no entry for the code. A request carries the canvas, host, path, extents and code, and the
 * renderer writes the new extents, and in one case a new code, back into it. Failures show up as
 * message numbers on the scripted host.
 */
#include "render/background_renderers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/recording.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

TEST(BackgroundRenderers, DispatchesPlotCodesAndLeavesOthersToTheImageLoader) {
  testing::TempDir dir;
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  RenderRequest hpgl{canvas, host, dir.write("A.HPG", "PU0,0;PD100,100;"),
                     initialContentExtents(259), 259};
  EXPECT_EQ(renderBackground(hpgl), RenderOutcome::Drawn);
  // The line ends at (50, 50) after halving, and the margin is 50 / 30 = 1, replacing the initial
  // extents.
  EXPECT_EQ(hpgl.extents, (Extents{-1, -1, 51, 51}));

  RenderRequest broken{canvas, host, dir.write("B.HPG", "SP1;"), initialContentExtents(259), 259};
  EXPECT_EQ(renderBackground(broken), RenderOutcome::Failed);
  // The host is shared with the first request, so a single 18 also shows that the successful plot
  // raised no message.
  EXPECT_EQ(host.messages, std::vector<int>{18});

  for (BackgroundCode code : {0, 769, 774, 1025, 4353, 4354}) {
    RenderRequest other{canvas, host, "X", {}, code};
    EXPECT_EQ(renderBackground(other), RenderOutcome::NotInTable) << code;
  }
  for (BackgroundCode code : {257, 258, 260, 513, 514, 515}) {
    EXPECT_NE(findBackgroundRenderer(code), nullptr) << code;
  }
}

TEST(BackgroundRenderers, PipeIsRefusedBeforeAnyRendererReadsIt) {
  testing::TempDir dir;
  const std::string pipe = dir.file("PLAN.HPG");
  // Opening a pipe for reading normally blocks until something opens it for writing, which nothing
  // does here, so a renderer that got that far would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  RecordingCanvas canvas;
  for (BackgroundCode code : {259, 513, 515}) {
    // A fresh host for each code keeps the messages of one renderer from mixing with the next.
    testing::ScriptedHost host;
    RenderRequest request{canvas, host, pipe, initialContentExtents(code), code};
    EXPECT_EQ(renderBackground(request), RenderOutcome::Failed) << code;
    EXPECT_EQ(host.messages, std::vector<int>{2}) << code;
    EXPECT_EQ(host.messagePaths, std::vector<std::string>{pipe});
  }
}

TEST(BackgroundRenderers, WordPerfectSixIsShownAsPlainText) {
  // Signature, document pointer 16, product 1, file type 10, major version 2: version 6.
  std::string file("\xFFWPC\x10\0\0\0\x01\x0A\x02\0\0\0\0\0", 16);
  file += "Plain words\n";
  testing::TempDir dir;
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  RenderRequest request{canvas, host, dir.write("A.DOC", file), initialContentExtents(514), 514};
  EXPECT_EQ(renderBackground(request), RenderOutcome::Drawn);
  // The request comes in as 514 and leaves as 513, so the caller must read the code again after
  // rendering.
  EXPECT_EQ(request.code, 513);
  EXPECT_EQ(host.messages, std::vector<int>{27});
  // The text renderer ends a file at a byte 0xFF, which every WordPerfect file starts with.
  EXPECT_EQ(request.extents, (Extents{0, 0, 0, 0}));
}

TEST(BackgroundRenderers, InitialContentFollowsTheCode) {
  // Code 258 starts with its first corner beyond its second, unlike the other codes tested here.
  EXPECT_EQ(initialContentExtents(258), (Extents{10000, 10000, 0, 0}));
  EXPECT_EQ(initialContentExtents(259), (Extents{0, 0, 8079, 5520}));
  EXPECT_EQ(initialContentExtents(4354), (Extents{0, 0, 1000, 1000}));
  EXPECT_EQ(initialContentExtents(513), (Extents{0, 0, 5, 5}));
}

}  // namespace
}  // namespace kenmo
