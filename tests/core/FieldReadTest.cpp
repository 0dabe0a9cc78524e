/*
 * Checks how the registry turns YAML values into the members of a component: values in range
 * arrive as given, and others end in a ContentError. Registry() ties the names used in content to
 * Dial's members, and Make() parses a short text and has the registry build a Dial from it. The
 * tests then read either the finished Dial or the error's file, line and wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"

using namespace engine;

namespace {

class Dial : public ComponentOf<Dial> {
 public:
  static constexpr const char* kTypeName = "Dial";
  int Count = 0;
  int64_t Millis = 0;
  float Speed = 0;
  double Weight = 0;
  Vec2 Where;
  Vec3 At;
  Color Tint;
  int Side = 0;
  std::vector<float> Steps;
};

ComponentRegistry Registry() {
  ComponentRegistry r;
  r.Register<Dial>()
      .Field("Count", &Dial::Count)
      .Field("Millis", &Dial::Millis)
      .Field("Speed", &Dial::Speed)
      .Field("Weight", &Dial::Weight)
      .Field("Where", &Dial::Where)
      .Field("At", &Dial::At)
      .Field("Tint", &Dial::Tint)
      .Field("Steps", &Dial::Steps)
      .Enum("Side", &Dial::Side, {{"Left", 0}, {"Right", 1}});
  return r;
}

std::unique_ptr<Component> Make(const ComponentRegistry& r, const std::string& fields) {
  LoadContext ctx;
  ctx.file = "Dial.yaml";
  return r.Create("Dial", YAML::Load("Dial"), YAML::Load(fields), ctx);
}

TEST(FieldRead, NumbersAtTheEdgeOfTheRangeAreKept) {
  ComponentRegistry r = Registry();
  // Count sits on the lower bound and Millis on the upper, so both ends of the range belong to it.
  // Side is given here as a listed number, not a name.
  auto c = Make(r, "{Count: -1000000, Millis: 1000000, Speed: 1e6, Weight: -1e6, Where: [0.5, -2], "
                   "Tint: [0, 1, 0.5], Side: 1, Steps: [0, 1e-30]}");
  auto* d = static_cast<Dial*>(c.get());
  EXPECT_EQ(d->Count, -1000000);
  EXPECT_EQ(d->Millis, 1000000);
  EXPECT_FLOAT_EQ(d->Speed, 1e6f);
  EXPECT_EQ(d->Where, Vec2(0.5f, -2));
  // Three numbers are a full colour: alpha is then 1.
  EXPECT_FLOAT_EQ(d->Tint.a, 1);
  EXPECT_EQ(d->Side, 1);
  EXPECT_EQ(d->Steps.size(), 2u);
  auto hex = Make(r, "{Tint: \"#00FF80\"}");
  // The last pair of digits is blue: hex 80 is 128, so 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(static_cast<Dial*>(hex.get())->Tint.b, 128 / 255.0f);
}

// Every number content gives is finite and sane where it is read, so that no cast to int or
// size further on sees NaN, infinity or 1e30; each fault names the line of the bad value.
TEST(FieldRead, NonFiniteHugeAndUnlistedValuesFailAtTheirLine) {
  struct Case {
    const char* fields;
    int line;
    const char* says;
  };
  const Case cases[] = {
      {"Count: 1\nSpeed: .nan\n", 2, "from -1000000 to 1000000, found '.nan'"},
      {"Count: 1\nSpeed: .inf\n", 2, "found '.inf'"},
      {"Count: 1\nSpeed: -.inf\n", 2, "found '-.inf'"},
      {"Count: 1\nSpeed: 1e30\n", 2, "found '1e30'"},
      {"Count: 1\nWeight: 1e300\n", 2, "found '1e300'"},
      {"Speed: 1\nCount: 2147483648\n", 2, "expected an integer, found '2147483648'"},
      {"Speed: 1\nCount: 2147483647\n", 2, "from -1000000 to 1000000"},
      {"Speed: 1\nMillis: 9223372036854775807\n", 2, "from -1000000 to 1000000"},
      {"Count: 1\nWhere:\n  - 0\n  - .nan\n", 4, "found '.nan'"},
      {"Count: 1\nAt: [0, 0,\n  1e7]\n", 3, "found '1e7'"},
      {"Count: 1\nSteps: [1,\n  .inf]\n", 3, "found '.inf'"},
      {"Count: 1\nTint: [1, 0,\n  2, 1]\n", 3, "colour values go from 0 to 1, found '2'"},
      {"Count: 1\nTint: [1, -0.5, 0]\n", 2, "colour values go from 0 to 1"},
      {"Count: 1\nTint: [.nan, 0, 0]\n", 2, "found '.nan'"},
      {"Count: 1\nTint: \"#-1ffff\"\n", 2, "bad colour"},
      {"Count: 1\nTint: \"# 1ffff\"\n", 2, "bad colour"},
      {"Count: 1\nTint: \"#0x10ff\"\n", 2, "bad colour"},
      {"Count: 1\nSide: 7\n", 2, "unknown value '7' (one of: Left, Right)"},
      {"Count: 1\nSide: -1\n", 2, "unknown value '-1'"},
  };
  ComponentRegistry r = Registry();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    try {
      Make(r, c.fields);
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.File(), "Dial.yaml");
      EXPECT_EQ(e.Line(), c.line) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
  }
}

}  // namespace
