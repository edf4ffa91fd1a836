// The main window's field exchange on fields of its own, without a window: every binding, its width, the
// exchange order and where a rejected text stops the reading.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "DataExchange.h"
#include "NumericFieldExchange.h"
#include "resource.h"

namespace {

// Fields by control id, as a window holds them; records every text that was set.
class Fields final : public FieldAccess {
  public:
    std::map<int, std::string> texts;
    std::map<int, int> sets;

    std::optional<std::string> Text(int controlId) const override {
        const auto found = texts.find(controlId);
        if (found == texts.end()) return std::nullopt;
        return found->second;
    }
    void SetText(int controlId, std::string_view text) override {
        texts[controlId] = std::string(text);
        ++sets[controlId];
    }
};

// The 25 fields as a fresh window shows them.
const std::map<int, std::string> kDefaults = {
    {IDC_FLOW, "0"},
    {IDC_PEAK_FACTOR, "1.5"},
    {IDC_SCREEN_VELOCITY, "0.9"},
    {IDC_BAR_GAP, "0.02"},
    {IDC_SCREEN_ANGLE, "60"},
    {IDC_BAR_WIDTH, "0.01"},
    {IDC_WATER_DEPTH, "0.4"},
    {IDC_GRAVITY, "9.81"},
    {IDC_CLOGGING_FACTOR, "3"},
    {IDC_SHAPE_FACTOR, "2.42"},
    {IDC_EXPANSION_ANGLE, "20"},
    {IDC_SCREENINGS_RATE, "0.07"},
    {IDC_FREEBOARD, "0.3"},
    {IDC_GAP_COUNT, "0"},
    {IDC_SCREEN_WIDTH, "0"},
    {IDC_CHANNEL_WIDTH, "0.65"},
    {IDC_CLEAN_HEAD_LOSS, "0"},
    {IDC_HEAD_LOSS, "0"},
    {IDC_DEPTH_AFTER, "0"},
    {IDC_INLET_LENGTH, "0"},
    {IDC_OUTLET_LENGTH, "0"},
    {IDC_DEPTH_BEFORE, "0"},
    {IDC_CHAMBER_LENGTH, "0"},
    {IDC_DAILY_SCREENINGS, "0"},
    {IDC_GAP_COUNT_TAKEN, "0"},
};

TEST(FieldExchange, WritesEveryMemberIntoItsField) {
    Fields fields;
    for (const auto& [id, text] : kDefaults) fields.texts[id] = "";
    ScreenDesign design;
    DataExchange toFields(fields, false);
    NumericFieldExchange(toFields, design);
    EXPECT_EQ(fields.texts, kDefaults);

    // Written again, nothing has changed, so no field is set a second time.
    DataExchange again(fields, false);
    NumericFieldExchange(again, design);
    for (const auto& [id, count] : fields.sets) EXPECT_EQ(count, 1) << id;

    // The single-precision width shows 6 digits, a double 15.
    design.m_screenWidth = 0.8f;
    design.m_gapCount = 25.850134841757438;
    DataExchange results(fields, false);
    NumericFieldExchange(results, design);
    EXPECT_EQ(fields.texts[IDC_SCREEN_WIDTH], "0.8");
    EXPECT_EQ(fields.texts[IDC_GAP_COUNT], "25.8501348417574");
}

struct ReadCase {
    const char* name;
    int badField;          // 0: every text is a number
    double expectedFlow;   // Q, ninth in the exchange order
    float expectedShape;   // β, after the results
    double expectedAngle;  // α, first
};

class ReadingTheFields : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadingTheFields, StopsAtTheFirstRejectedTextInExchangeOrder) {
    const ReadCase& c = GetParam();
    Fields fields;
    fields.texts = kDefaults;
    fields.texts[IDC_SCREEN_ANGLE] = "45";
    fields.texts[IDC_FLOW] = ".2";
    fields.texts[IDC_SHAPE_FACTOR] = "1.83";
    fields.texts[IDC_GAP_COUNT] = "1.#INF";  // a result is shown, never read back
    if (c.badField != 0) fields.texts[c.badField] = "abc";
    ScreenDesign design;
    DataExchange fromFields(fields, true);
    NumericFieldExchange(fromFields, design);
    EXPECT_EQ(fromFields.Failed(), c.badField != 0);
    EXPECT_EQ(fromFields.RejectedField(), c.badField != 0 ? std::optional<int>(c.badField) : std::nullopt);
    EXPECT_EQ(design.m_screenAngle, c.expectedAngle);
    EXPECT_EQ(design.m_flow, c.expectedFlow);
    EXPECT_EQ(design.m_shapeFactor, c.expectedShape);
    EXPECT_EQ(fields.sets.size(), 0u);  // reading never rewrites a text
}

const ReadCase kReads[] = {
    {"every field a number", 0, 0.2, 1.83f, 45},
    {"the first field rejected", IDC_SCREEN_ANGLE, 0, 2.42f, 60},
    {"the bar gap, before the flow", IDC_BAR_GAP, 0, 2.42f, 45},
    {"the flow itself", IDC_FLOW, 0, 2.42f, 45},
    {"the velocity, after the flow", IDC_SCREEN_VELOCITY, 0.2, 2.42f, 45},
    {"the inlet width, after the results", IDC_CHANNEL_WIDTH, 0.2, 2.42f, 45},
    {"the shape factor, last of the inputs", IDC_SHAPE_FACTOR, 0.2, 2.42f, 45},
};
INSTANTIATE_TEST_SUITE_P(Table, ReadingTheFields, testing::ValuesIn(kReads),
                         [](const testing::TestParamInfo<ReadCase>& row) {
                             std::string name = row.param.name;
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(FieldExchange, AMissingFieldFailsThePassWithoutARejection) {
    Fields fields;
    fields.texts = kDefaults;
    fields.texts.erase(IDC_FLOW);
    ScreenDesign design;
    DataExchange fromFields(fields, true);
    NumericFieldExchange(fromFields, design);
    EXPECT_TRUE(fromFields.Failed());
    EXPECT_EQ(fromFields.RejectedField(), std::nullopt);
}

}  // namespace
