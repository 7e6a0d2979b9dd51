/*
 * Loads scene files from the test data folder into a headless engine and checks that fields,
 * references and layout come out as expected, or that a faulty file is refused with an exact
 * message. The fixture's constructor ties the engine's scenes to one shared asset database. Find
 * then searches the active scene, so it is called after a load.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/data/AssetDatabase.h"
#include "platform/data/SceneFiles.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace ui_test {
namespace {

// The files of tests/data/ui; it outlives every engine that loads from it.
data::AssetDatabase& Assets() {
  // Built on the first call and kept until the program exits, so successive fixtures share it. The
  // macro has to be a string literal, because it is joined to "/ui" at compile time.
  static data::AssetDatabase assets{TWINROLL_TEST_DATA_DIR "/ui", {}};
  return assets;
}

// Scene files of tests/data/ui/scenes, with the interface's components.
class UiSceneFileTest : public UiFixture {
 protected:
  // The base class is already constructed here, so the component types are registered before a
  // scene file is read.
  UiSceneFileTest() { data::InstallSceneFiles(engine.scenes(), Assets()); }

  // Splits the path at its first slash: "canvas/view/content" looks for a root named "canvas",
  // then for "view/content" beneath it. Without a slash the whole path is the root's name. A
  // matching root that lacks the child does not end the search; later roots of that name are
  // tried.
  GameObject& Find(const std::string& path) {
    const std::string first = path.substr(0, path.find('/'));
    const std::string rest = path.size() > first.size() ? path.substr(first.size() + 1) : "";
    for (GameObject* root : scene().RootObjects()) {
      if (root->name != first) continue;
      if (Transform* t = rest.empty() ? &root->transform() : root->transform().Find(rest)) return t->gameObject();
    }
    ADD_FAILURE() << "no " << path;
    // ADD_FAILURE marks the test as failed but does not return, so a new object keeps the returned
    // reference valid.
    return scene().CreateGameObject("missing");
  }
};

TEST_F(UiSceneFileTest, ScrollViewGridMaskAndWrappedTextReadFromAFile) {
  ASSERT_TRUE(engine.scenes().LoadSceneNow("ScrollList")) << engine.scenes().lastError();
  Frame();
  GameObject& view = Find("canvas/view");
  ASSERT_TRUE(view.GetComponent<RectMask>());
  const auto* scroll = view.GetComponent<ScrollView>();
  ASSERT_TRUE(scroll);
  GameObject& contentObject = Find("canvas/view/content");
  EXPECT_EQ(scroll->content.get(), contentObject.GetComponent<RectTransform>());
  EXPECT_FALSE(scroll->inertia);
  EXPECT_FLOAT_EQ(scroll->decelerationRate, 0.2f);
  EXPECT_FLOAT_EQ(scroll->scrollSensitivity, 30.0f);
  EXPECT_FLOAT_EQ(scroll->keyStep, 50.0f);
  EXPECT_FLOAT_EQ(scroll->dragThreshold, 6.0f);

  const auto* grid = contentObject.GetComponent<GridLayoutGroup>();
  ASSERT_TRUE(grid);
  EXPECT_EQ(grid->constraint, GridLayoutGroup::Constraint::FixedColumnCount);
  EXPECT_EQ(grid->childAlignment, TextAnchor::UpperCenter);
  EXPECT_FLOAT_EQ(grid->padding.top, 10.0f);
  // Five cells in rows of four (the badge is left out): 10 + 60 + 10 + 60 + 10 high.
  EXPECT_FLOAT_EQ(contentObject.GetComponent<RectTransform>()->size().y, 150.0f);
  EXPECT_FLOAT_EQ(scroll->maxScrollOffset().y, 0.0f) << "it fits the 300-unit view";

  const auto* row = Find("canvas/row").GetComponent<HorizontalLayoutGroup>();
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->reverseArrangement);
  EXPECT_EQ(row->childAlignment, TextAnchor::MiddleCenter);

  const auto* notice = Find("canvas/notice").GetComponent<Text>();
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->wrap);
  EXPECT_EQ(notice->overflow, TextOverflow::Ellipsis);
  EXPECT_FLOAT_EQ(notice->minFontSize, 12.0f);
  EXPECT_FLOAT_EQ(notice->lineSpacing, 1.2f);
  EXPECT_GT(notice->lineCount(), 1);
}

TEST_F(UiSceneFileTest, BadFieldsFailWithFileObjectComponentAndField) {
  struct Bad {
    const char* scene;
    const char* message;
  };
  // Messages are compared whole, so a change to the loader's wording or quoting has to be repeated
  // here.
  const Bad cases[] = {
      {"BadOverflow", R"(ui/scenes/BadOverflow.json: object "label" component "Text": field "overflow": )"
                      R"(unknown value "Squeeze" (one of Overflow, Truncate, Ellipsis, Shrink))"},
      {"BadPadding",
       R"(ui/scenes/BadPadding.json: object "grid" component "GridLayoutGroup": unknown field "padding.lft")"},
      {"BadScrollContent", R"(ui/scenes/BadScrollContent.json: object "view" component "ScrollView": )"
                           R"(field "content": reference "#plain" has no RectTransform)"},
  };
  for (const Bad& bad : cases) {
    EXPECT_FALSE(engine.scenes().LoadSceneNow(bad.scene));
    EXPECT_EQ(engine.scenes().lastError(), bad.message);
  }
}

}  // namespace
}  // namespace ui_test
