#include "images/image_background.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

// A named pipe given as a background must be refused at once, not read (it would block until a
// writer came) and not taken for image data.
TEST(ImageBackground, PipeIsRefusedWithMessageTwoForEveryImageRoute) {
  testing::TempDir dir;
  const std::string pipe = dir.file("PICTURE.BMP");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (BackgroundType type :
       {BackgroundType::WindowsBitmap, BackgroundType::Gif, BackgroundType::WindowsMetafile}) {
    testing::ScriptedHost host;
    Recording recording;
    Extents extents;
    EXPECT_EQ(loadImageRecording(host, pipe, static_cast<BackgroundCode>(type), ImageSettings{},
                                 recording, extents),
              0);
    EXPECT_EQ(host.messages, std::vector<int>{2});
    EXPECT_EQ(host.messagePaths, std::vector<std::string>{pipe});
    EXPECT_TRUE(host.texts.empty());
  }
}

}  // namespace
}  // namespace kenmo
