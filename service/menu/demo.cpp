// The demo shop's menu: six categories of café items in English and Arabic,
// sizes with recipes from the ingredient catalogue, two recipe bases, add-on
// groups, private options, preparation steps, Maadi's own prices, three
// packaging rules (applied) and two combos.
#include "menu/demo.h"

#include <cmath>
#include <map>

#include "common/crypto.h"
#include "inventory/ingredients.h"
#include "menu/lines.h"
#include "menu/packaging_apply.h"
#include "menu/tables.h"

namespace velmora::menu {

namespace {

// key is how items and combo choices refer to a category; seeding maps it to the new row's id.
struct DemoCategory {
  const char* key;
  const char* name;
  const char* name_ar;
};

// Categories get sort values 0 to 5 in this order.
const DemoCategory kDemoCategories[] = {
    {"hot", "Hot coffee", "قهوة ساخنة"}, {"iced", "Iced coffee", "قهوة مثلجة"}, {"tea", "Tea", "شاي"},
    {"juice", "Juices", "عصائر"},         {"bakery", "Bakery", "مخبوزات"},      {"dessert", "Desserts", "حلويات"},
};

// One ingredient of a recipe with its amount for each of the item's sizes, in order.
struct DemoLine {
  // The ingredient is looked up by name through inventory::demo_ingredient during seeding.
  const char* ingredient;
  // Stored on the line as given, such as g, ml or pcs.
  const char* unit;
  // amounts[i] belongs to sizes[i]. Seeding reads it with at(i), so an item that lists fewer
  // amounts than sizes throws std::out_of_range, and extra amounts are never read.
  std::vector<double> amounts;
};

// The label becomes the size row's label as written, such as Single, M or one_size.
struct DemoSize {
  const char* label;
  // Converted by piastres(), so 35 is stored as 3500.
  double price;  // EGP
};

struct DemoItem {
  // A key of kDemoCategories, looked up with at().
  const char* category;
  const char* name;
  const char* name_ar;
  const char* description;
  const char* description_ar;
  std::vector<DemoSize> sizes;
  std::vector<DemoLine> lines;
  // Names a base made by add_base, and every size of the item gets that base's id. An item can
  // also have its own lines, as Cappuccino has milk lines on top of the Espresso shot base.
  const char* base = nullptr;     // recipe base of every size
  // Resolved through items.at() while seeding, so the named item must come earlier in kDemoItems,
  // as Americano does for Long Black.
  const char* follows = nullptr;  // the item whose recipe it follows
};

const std::vector<DemoSize> kSML = {{"S", 0}, {"M", 0}, {"L", 0}};

// clang-format off
const std::vector<DemoItem> kDemoItems = {
    // Hot coffee
    {"hot", "Espresso", "إسبريسو", "A short, intense shot.", "جرعة قصيرة مركزة.",
     {{"Single", 35}, {"Double", 45}}, {{"Espresso beans", "g", {9, 18}}}},
    {"hot", "Americano", "أمريكانو", "Espresso topped up with hot water.", "إسبريسو مع ماء ساخن.",
     {{"S", 45}, {"M", 55}, {"L", 65}}, {}, "Espresso shot"},
    {"hot", "Long Black", "لونج بلاك", "Hot water first, espresso on top.", "ماء ساخن ثم إسبريسو فوقه.",
     {{"S", 45}, {"M", 55}, {"L", 65}}, {}, nullptr, "Americano"},
    {"hot", "Latte", "لاتيه", "Espresso with steamed milk.", "إسبريسو مع حليب مبخر.",
     {{"S", 65}, {"M", 75}, {"L", 90}},
     {{"Espresso beans", "g", {18, 18, 27}}, {"Full cream milk", "ml", {180, 250, 330}}}},
    {"hot", "Cappuccino", "كابتشينو", "Espresso, steamed milk and thick foam.", "إسبريسو وحليب مبخر ورغوة كثيفة.",
     {{"S", 60}, {"M", 70}, {"L", 85}}, {{"Full cream milk", "ml", {150, 200, 270}}}, "Espresso shot"},
    {"hot", "Flat White", "فلات وايت", "A stronger, silky milk coffee.", "قهوة بالحليب أقوى وناعمة.",
     {{"one_size", 70}}, {{"Espresso beans", "g", {20}}, {"Full cream milk", "ml", {160}}}, "Espresso shot"},
    {"hot", "Cortado", "كورتادو", "Espresso cut with a little warm milk.", "إسبريسو مع قليل من الحليب الدافئ.",
     {{"one_size", 55}}, {{"Espresso beans", "g", {18}}, {"Full cream milk", "ml", {60}}}},
    {"hot", "Mocha", "موكا", "Espresso, chocolate and steamed milk.", "إسبريسو وشوكولاتة وحليب مبخر.",
     {{"S", 70}, {"M", 80}, {"L", 95}},
     {{"Full cream milk", "ml", {180, 230, 300}}, {"Chocolate sauce", "ml", {20, 25, 35}},
      {"Whipped cream", "ml", {20, 25, 30}}}, "Espresso shot"},
    {"hot", "Caramel Macchiato", "كراميل ماكياتو", "Vanilla milk marked with espresso and caramel.",
     "حليب بالفانيليا مع إسبريسو وكراميل.", {{"S", 75}, {"M", 85}, {"L", 100}},
     {{"Full cream milk", "ml", {180, 240, 320}}, {"Caramel syrup", "ml", {15, 20, 30}},
      {"Vanilla syrup", "ml", {10, 10, 15}}}, "Espresso shot"},
    {"hot", "Spanish Latte", "سبانش لاتيه", "A sweet, creamy latte.", "لاتيه كريمي محلى.",
     {{"M", 85}, {"L", 100}}, {{"Full cream milk", "ml", {220, 300}}, {"Sugar", "g", {15, 20}}}, "Espresso shot"},
    {"hot", "Turkish Coffee", "قهوة تركي", "Finely ground coffee brewed with cardamom.", "بن مطحون ناعم مع الهيل.",
     {{"Single", 30}, {"Double", 45}},
     {{"Espresso beans", "g", {7, 14}}, {"Cardamom", "g", {1, 2}}, {"Sugar", "g", {5, 10}}}},
    {"hot", "Hot Chocolate", "هوت شوكليت", "Rich cocoa with steamed milk.", "كاكاو غني مع حليب مبخر.",
     {{"S", 55}, {"M", 65}, {"L", 80}},
     {{"Full cream milk", "ml", {200, 250, 330}}, {"Cocoa powder", "g", {15, 20, 25}}, {"Sugar", "g", {10, 12, 15}}}},
    // Iced coffee
    {"iced", "Iced Latte", "آيس لاتيه", "Espresso and cold milk over ice.", "إسبريسو وحليب بارد على الثلج.",
     {{"M", 80}, {"L", 95}}, {{"Espresso beans", "g", {18, 27}}, {"Full cream milk", "ml", {200, 280}}}, "Iced drink base"},
    {"iced", "Iced Americano", "آيس أمريكانو", "Espresso and cold water over ice.", "إسبريسو وماء بارد على الثلج.",
     {{"M", 60}, {"L", 70}}, {{"Espresso beans", "g", {18, 27}}}, "Iced drink base"},
    {"iced", "Iced Mocha", "آيس موكا", "Chocolate, espresso and milk over ice.", "شوكولاتة وإسبريسو وحليب على الثلج.",
     {{"M", 85}, {"L", 100}},
     {{"Espresso beans", "g", {18, 27}}, {"Full cream milk", "ml", {180, 250}}, {"Chocolate sauce", "ml", {25, 35}}},
     "Iced drink base"},
    {"iced", "Iced Spanish Latte", "آيس سبانش لاتيه", "The sweet latte, iced.", "اللاتيه المحلى مثلجًا.",
     {{"M", 90}, {"L", 105}},
     {{"Espresso beans", "g", {18, 27}}, {"Full cream milk", "ml", {200, 280}}, {"Sugar", "g", {15, 20}}},
     "Iced drink base"},
    {"iced", "Iced Caramel Macchiato", "آيس كراميل ماكياتو", "Vanilla milk, espresso and caramel over ice.",
     "حليب بالفانيليا وإسبريسو وكراميل على الثلج.", {{"M", 90}, {"L", 105}},
     {{"Espresso beans", "g", {18, 27}}, {"Full cream milk", "ml", {200, 280}}, {"Caramel syrup", "ml", {20, 30}},
      {"Vanilla syrup", "ml", {10, 15}}}, "Iced drink base"},
    {"iced", "Cold Brew", "كولد برو", "Coffee steeped cold for eighteen hours.", "قهوة منقوعة على البارد ١٨ ساعة.",
     {{"M", 70}, {"L", 85}}, {{"Espresso beans", "g", {25, 35}}}, "Iced drink base"},
    {"iced", "Caramel Frappe", "فرابيه كراميل", "Blended ice, coffee and caramel.", "ثلج مخفوق مع القهوة والكراميل.",
     {{"M", 95}, {"L", 110}},
     {{"Espresso beans", "g", {18, 27}}, {"Full cream milk", "ml", {150, 200}}, {"Caramel syrup", "ml", {30, 40}},
      {"Ice", "g", {200, 250}}, {"Whipped cream", "ml", {30, 40}}}, "Iced drink base"},
    {"iced", "Mocha Frappe", "فرابيه موكا", "Blended ice, coffee and chocolate.", "ثلج مخفوق مع القهوة والشوكولاتة.",
     {{"M", 95}, {"L", 110}},
     {{"Espresso beans", "g", {18, 27}}, {"Full cream milk", "ml", {150, 200}}, {"Chocolate sauce", "ml", {30, 40}},
      {"Ice", "g", {200, 250}}, {"Whipped cream", "ml", {30, 40}}}, "Iced drink base"},
    // Tea
    {"tea", "Black Tea", "شاي", "Brewed black tea.", "شاي أسود مخمّر.",
     {{"one_size", 25}}, {{"Black tea leaves", "g", {3}}, {"Sugar", "g", {8}}}},
    {"tea", "Green Tea", "شاي أخضر", "Light green tea.", "شاي أخضر خفيف.",
     {{"one_size", 30}}, {{"Green tea leaves", "g", {3}}}},
    {"tea", "Mint Tea", "شاي بالنعناع", "Black tea with fresh mint.", "شاي أسود بالنعناع الطازج.",
     {{"one_size", 30}}, {{"Black tea leaves", "g", {3}}, {"Mint leaves", "g", {5}}}},
    {"tea", "Tea with Milk", "شاي بالحليب", "Strong tea with hot milk.", "شاي ثقيل مع حليب ساخن.",
     {{"M", 35}, {"L", 45}},
     {{"Black tea leaves", "g", {3, 4}}, {"Full cream milk", "ml", {120, 180}}, {"Sugar", "g", {8, 10}}}},
    {"tea", "Iced Lemon Tea", "آيس تي بالليمون", "Cold tea with fresh lemon.", "شاي بارد بالليمون الطازج.",
     {{"M", 45}, {"L", 55}},
     {{"Black tea leaves", "g", {4, 5}}, {"Lemons", "g", {40, 60}}, {"Sugar", "g", {15, 20}}, {"Ice", "g", {150, 200}}}},
    {"tea", "Chai Latte", "شاي لاتيه", "Spiced tea with steamed milk.", "شاي بالبهارات مع حليب مبخر.",
     {{"M", 65}, {"L", 80}},
     {{"Black tea leaves", "g", {4, 5}}, {"Full cream milk", "ml", {200, 280}}, {"Cinnamon", "g", {1, 1.5}},
      {"Cardamom", "g", {1, 1}}}},
    // Juices
    {"juice", "Orange Juice", "عصير برتقال", "Freshly squeezed oranges.", "برتقال معصور طازج.",
     {{"M", 50}, {"L", 65}}, {{"Oranges", "g", {400, 550}}, {"Sugar", "g", {10, 15}}}},
    {"juice", "Lemon Mint", "ليمون نعناع", "Lemon and mint blended with ice.", "ليمون ونعناع مخفوقان مع الثلج.",
     {{"M", 45}, {"L", 55}},
     {{"Lemons", "g", {150, 200}}, {"Mint leaves", "g", {10, 15}}, {"Sugar", "g", {20, 25}}, {"Ice", "g", {150, 200}}}},
    {"juice", "Mango Juice", "عصير مانجو", "Thick fresh mango.", "مانجو طازجة كثيفة.",
     {{"M", 60}, {"L", 75}}, {{"Mangoes", "g", {300, 400}}, {"Sugar", "g", {10, 15}}}},
    {"juice", "Strawberry Juice", "عصير فراولة", "Fresh strawberries.", "فراولة طازجة.",
     {{"M", 55}, {"L", 70}}, {{"Strawberries", "g", {250, 330}}, {"Sugar", "g", {15, 20}}}},
    {"juice", "Banana Milkshake", "ميلك شيك موز", "Banana blended with cold milk.", "موز مخفوق مع حليب بارد.",
     {{"M", 65}, {"L", 80}},
     {{"Bananas", "g", {150, 200}}, {"Full cream milk", "ml", {200, 280}}, {"Sugar", "g", {10, 15}}}},
    {"juice", "Strawberry Smoothie", "سموذي فراولة", "Strawberry, banana and honey.", "فراولة وموز وعسل.",
     {{"M", 70}, {"L", 85}},
     {{"Strawberries", "g", {200, 260}}, {"Bananas", "g", {60, 80}}, {"Ice", "g", {120, 150}}, {"Honey", "g", {15, 20}}}},
    // Bakery
    {"bakery", "Butter Croissant", "كرواسون زبدة", "Flaky, all-butter croissant.", "كرواسون هش بالزبدة.",
     {{"one_size", 40}}, {{"Croissant dough", "pcs", {1}}, {"Butter", "g", {10}}}},
    {"bakery", "Chocolate Croissant", "كرواسون شوكولاتة", "Croissant filled with dark chocolate.",
     "كرواسون محشو بالشوكولاتة الداكنة.", {{"one_size", 50}},
     {{"Croissant dough", "pcs", {1}}, {"Dark chocolate", "g", {25}}}},
    {"bakery", "Cheese Croissant", "كرواسون جبنة", "Croissant with cream cheese.", "كرواسون بالجبنة الكريمية.",
     {{"one_size", 50}}, {{"Croissant dough", "pcs", {1}}, {"Cream cheese", "g", {30}}}},
    {"bakery", "Cinnamon Roll", "سينامون رول", "Soft roll swirled with cinnamon sugar.", "لفائف طرية بالقرفة والسكر.",
     {{"one_size", 45}},
     {{"Flour", "g", {80}}, {"Butter", "g", {20}}, {"Sugar", "g", {20}}, {"Cinnamon", "g", {3}}, {"Eggs", "pcs", {1}}}},
    {"bakery", "Banana Bread", "كيكة الموز", "A thick slice of banana loaf.", "شريحة سميكة من كيكة الموز.",
     {{"one_size", 40}},
     {{"Flour", "g", {70}}, {"Bananas", "g", {60}}, {"Sugar", "g", {25}}, {"Eggs", "pcs", {1}}, {"Butter", "g", {15}}}},
    {"bakery", "Chocolate Muffin", "مافن شوكولاتة", "Moist cocoa muffin.", "مافن كاكاو طري.",
     {{"one_size", 40}},
     {{"Flour", "g", {60}}, {"Cocoa powder", "g", {10}}, {"Sugar", "g", {25}}, {"Eggs", "pcs", {1}},
      {"Butter", "g", {15}}}},
    // Desserts
    {"dessert", "Chocolate Cake", "كيكة شوكولاتة", "Layered dark chocolate cake.", "كيكة طبقات بالشوكولاتة الداكنة.",
     {{"one_size", 75}},
     {{"Flour", "g", {60}}, {"Cocoa powder", "g", {15}}, {"Sugar", "g", {40}}, {"Eggs", "pcs", {1}},
      {"Butter", "g", {25}}, {"Dark chocolate", "g", {30}}}},
    {"dessert", "Cheesecake", "تشيز كيك", "Baked cheesecake with strawberries.", "تشيز كيك مخبوز بالفراولة.",
     {{"one_size", 85}},
     {{"Cream cheese", "g", {120}}, {"Sugar", "g", {30}}, {"Eggs", "pcs", {1}}, {"Butter", "g", {20}},
      {"Flour", "g", {20}}, {"Strawberries", "g", {30}}}},
    {"dessert", "Brownie", "براوني", "Fudgy chocolate brownie.", "براوني شوكولاتة طري.",
     {{"one_size", 55}},
     {{"Dark chocolate", "g", {40}}, {"Butter", "g", {30}}, {"Sugar", "g", {40}}, {"Eggs", "pcs", {1}},
      {"Flour", "g", {30}}}},
    {"dessert", "Tiramisu", "تيراميسو", "Coffee-soaked layers with cream.", "طبقات منقوعة بالقهوة مع الكريمة.",
     {{"one_size", 90}},
     {{"Cream cheese", "g", {80}}, {"Whipped cream", "ml", {50}}, {"Espresso beans", "g", {9}},
      {"Cocoa powder", "g", {5}}, {"Sugar", "g", {20}}, {"Eggs", "pcs", {1}}}},
    {"dessert", "Molten Cake", "مولتن كيك", "Warm chocolate cake with a soft centre.", "كيكة شوكولاتة دافئة بقلب سائل.",
     {{"one_size", 80}},
     {{"Dark chocolate", "g", {50}}, {"Butter", "g", {30}}, {"Eggs", "pcs", {2}}, {"Sugar", "g", {25}},
      {"Flour", "g", {15}}}},
    {"dessert", "Chocolate Chip Cookie", "كوكيز", "Chewy cookie with dark chocolate chips.",
     "كوكيز طرية برقائق الشوكولاتة.", {{"one_size", 30}},
     {{"Flour", "g", {40}}, {"Butter", "g", {20}}, {"Sugar", "g", {20}}, {"Dark chocolate", "g", {15}},
      {"Eggs", "pcs", {0.25}}}},
};
// clang-format on

struct DemoBase {
  const char* name;
  const char* name_ar;
  std::vector<LineInput> lines;  // ingredient names in place of ids, resolved when seeding
};

struct DemoOption {
  const char* name;
  const char* name_ar;
  double price;
  // Stored as the option's is_default.
  bool is_default = false;
  // For a swap option, this ingredient's id becomes replaces_ingredient_id and also the option's
  // single stock line of one unit.
  const char* pours = nullptr;  // swap options: the ingredient poured instead
  // Holds either one amount, written as one line for every size, or four: S, M, L and then the
  // fallback for any other label.
  std::vector<DemoLine> lines = {};  // adds options: per-size amounts for S, M, L, then All sizes
};

struct DemoGroup {
  const char* name;
  const char* name_ar;
  // Stored as legacy_addon_type; the add-on costing list includes a shared group only when this is
  // set.
  const char* legacy_type;
  const char* effect;
  // The slug is looked up in the org's ingredient categories with at(), so it must already exist
  // when the menu is seeded.
  const char* swap_slug;  // swaps: the ingredient category swapped
  // single or multi, stored as selection_type.
  const char* selection;
  std::int64_t min;
  // nullopt stores a NULL max_selections, as for Extras.
  std::optional<std::int64_t> max;
  bool required;
  std::vector<DemoOption> options;
  // Names from kDemoItems; each one is linked to the group in the order listed.
  std::vector<const char*> items;  // items offering it
};

// The items offered the Milk swap group.
const std::vector<const char*> kMilkDrinks = {
    "Latte",          "Cappuccino",  "Flat White",         "Cortado",      "Mocha",
    "Caramel Macchiato", "Spanish Latte", "Hot Chocolate", "Iced Latte", "Iced Mocha",
    "Iced Spanish Latte", "Iced Caramel Macchiato", "Caramel Frappe", "Mocha Frappe", "Tea with Milk",
    "Chai Latte", "Banana Milkshake"};

// Syrups and extras deduct more for bigger sizes; the last amount is for any other size.
const std::vector<DemoGroup> kDemoGroups = {
    {"Milk", "الحليب", "milk_type", "swaps", "milk", "single", 1, 1, true,
     {{"Full cream", "كامل الدسم", 0, true, "Full cream milk"},
      {"Skimmed", "خالي الدسم", 0, false, "Skimmed milk"},
      {"Oat", "حليب الشوفان", 15, false, "Oat milk"}},
     kMilkDrinks},
    {"Beans", "البن", "coffee_type", "swaps", "coffee_bean", "single", 1, 1, false,
     {{"House espresso", "إسبريسو البيت", 0, true, "Espresso beans"}, {"Decaf", "منزوع الكافيين", 5, false, "Decaf beans"}},
     {"Espresso", "Americano", "Long Black", "Latte", "Cappuccino", "Flat White", "Cortado", "Mocha",
      "Caramel Macchiato", "Spanish Latte", "Iced Latte", "Iced Americano", "Iced Mocha", "Iced Spanish Latte",
      "Iced Caramel Macchiato", "Cold Brew", "Caramel Frappe", "Mocha Frappe"}},
    {"Syrups", "الشراب المنكه", "syrups", "adds", nullptr, "multi", 0, 3, false,
     {{"Vanilla", "فانيليا", 10, false, nullptr, {{"Vanilla syrup", "ml", {15, 20, 30, 20}}}},
      {"Caramel", "كراميل", 10, false, nullptr, {{"Caramel syrup", "ml", {15, 20, 30, 20}}}},
      {"Hazelnut", "بندق", 12, false, nullptr, {{"Hazelnut syrup", "ml", {15, 20, 30, 20}}}}},
     {"Americano", "Latte", "Cappuccino", "Mocha", "Hot Chocolate", "Iced Latte", "Iced Americano", "Cold Brew",
      "Caramel Frappe", "Mocha Frappe"}},
    {"Extras", "إضافات", "extras", "adds", nullptr, "multi", 0, std::nullopt, false,
     {{"Extra shot", "جرعة إضافية", 12, false, nullptr, {{"Espresso beans", "g", {9}}}},
      {"Whipped cream", "كريمة مخفوقة", 8, false, nullptr, {{"Whipped cream", "ml", {30}}}},
      {"Cinnamon", "قرفة", 3, false, nullptr, {{"Cinnamon", "g", {1}}}}},
     {"Americano", "Latte", "Cappuccino", "Flat White", "Mocha", "Caramel Macchiato", "Spanish Latte",
      "Hot Chocolate", "Iced Latte", "Iced Americano", "Iced Mocha", "Iced Spanish Latte", "Cold Brew"}},
    {"Sweetness", "درجة السكر", "sweetness", "none", nullptr, "single", 0, 1, false,
     {{"No sugar", "بدون سكر", 0}, {"Less sugar", "سكر خفيف", 0}, {"Regular sugar", "سكر عادي", 0, true}},
     {"Turkish Coffee", "Black Tea", "Green Tea", "Mint Tea", "Tea with Milk", "Iced Lemon Tea", "Orange Juice",
      "Lemon Mint", "Mango Juice", "Strawberry Juice"}},
};

struct DemoStepPreset {
  // kDemoSteps refers to presets by slug, and the slug also builds the animation path: grind gives
  // /step-animations/grind.json.
  const char* slug;
  const char* name;
  const char* name_ar;
  const char* note;
  const char* note_ar;
};

const DemoStepPreset kStepLibrary[] = {
    {"grind", "Grind the beans", "اطحن البن", "Fresh for every shot.", "طازج لكل جرعة."},
    {"pull-shot", "Pull the shot", "استخلص الإسبريسو", "25 to 30 seconds.", "من ٢٥ إلى ٣٠ ثانية."},
    {"steam-milk", "Steam the milk", "بخّر الحليب", "Until the jug is too hot to hold.", "حتى يسخن الإبريق."},
    {"pour-milk", "Pour the milk", "اسكب الحليب", "Hold the foam back with a spoon.", "أمسك الرغوة بالملعقة."},
    {"add-syrup", "Add the syrup", "أضف الشراب", "Into the cup before the shot.", "في الكوب قبل الإسبريسو."},
    {"add-ice", "Fill with ice", "املأ بالثلج", "To the top line of the cup.", "حتى الخط العلوي للكوب."},
    {"hot-water", "Add hot water", "أضف ماءً ساخنًا", "Not boiling.", "ليس مغليًا."},
    {"blend", "Blend", "اخفق في الخلاط", "Until smooth, about 30 seconds.", "حتى يصبح ناعمًا، نحو ٣٠ ثانية."},
    {"top-cream", "Top with cream", "زيّن بالكريمة", "One spiral, no more.", "دوامة واحدة فقط."},
    {"brew-tea", "Brew the tea", "خمّر الشاي", "Three minutes.", "ثلاث دقائق."},
};

struct DemoSteps {
  // Must name an item of kDemoItems, looked up with at().
  const char* item;
  std::vector<std::pair<const char*, const char*>> steps;  // preset slug, note ("" for the library's)
};

// Steps are set only on these items; every other item keeps the empty recipe_steps array it was
// inserted with.
const DemoSteps kDemoSteps[] = {
    {"Espresso", {{"grind", ""}, {"pull-shot", ""}}},
    {"Americano", {{"grind", ""}, {"hot-water", ""}, {"pull-shot", "Over the water, not under it."}}},
    {"Latte", {{"grind", ""}, {"pull-shot", ""}, {"steam-milk", ""}, {"pour-milk", ""}}},
    {"Cappuccino", {{"grind", ""}, {"pull-shot", ""}, {"steam-milk", "Twice the foam of a latte."}, {"pour-milk", ""}}},
    {"Mocha", {{"add-syrup", "Chocolate sauce first."}, {"pull-shot", ""}, {"steam-milk", ""}, {"top-cream", ""}}},
    {"Iced Latte", {{"add-ice", ""}, {"pull-shot", ""}, {"pour-milk", "Cold milk, no steaming."}}},
    {"Caramel Frappe", {{"pull-shot", ""}, {"add-syrup", ""}, {"blend", ""}, {"top-cream", ""}}},
    {"Black Tea", {{"brew-tea", ""}}},
};

// Rounds instead of truncating, so an amount such as 0.29 (28.999… after multiplying) gives 29 and
// not 28.
std::int64_t piastres(double egp) { return static_cast<std::int64_t>(std::llround(egp * 100)); }
// Stores quantities in thousandths: 0.25 eggs gives 250 and 1.5 g gives 1500.
std::int64_t milli(double quantity) { return static_cast<std::int64_t>(std::llround(quantity * 1000)); }

// A null or empty text gives an empty object; any other text gives a map with its ar entry.
json ar(const char* text) { return text && *text ? json{{"ar", text}} : json::object(); }

}  // namespace

// Seeds in dependency order: categories and bases before items, items before the add-on groups
// that link them, the Oat option before its branch price, rules before apply_packaging_rules, and
// items before combos, their slots and choices. Lookups use at(), so a name missing from an
// earlier step throws.
void seed_demo_menu(store::Tx& tx, Services&, const seed::DemoShop& shop) {
  const std::string& org = shop.org_id;
  const std::string& now = shop.now;
  // Turns an ingredient name into its id through inventory::demo_ingredient on each call; the same
  // names are resolved many times below.
  auto ingredient = [&](const std::string& name) { return inventory::demo_ingredient(tx, org, name); };
  std::map<std::string, std::string> ingredient_category;  // ingredient category slug -> id
  // Swap groups look up their ingredient category here by slug.
  for (const auto& r : tx.query("SELECT slug, id FROM ingredient_categories WHERE org_id = ?", {org}))
    ingredient_category[r.text(0)] = r.text(1);

  // Category key to new id, used by items, packaging rules and combo choices.
  std::map<std::string, std::string> categories;
  std::int64_t sort = 0;
  for (const auto& c : kDemoCategories) {
    std::string id = crypto::uuid();
    categories[c.key] = id;
    kCategories.insert(tx, {{"id", id}, {"org_id", org}, {"name", c.name}, {"name_translations", ar(c.name_ar)},
                            {"is_active", true}, {"sort", sort++}, {"created_at", now}, {"updated_at", now}});
  }

  std::map<std::string, std::string> bases;
  // Records the base's id under its name before writing its lines, so items can name it.
  auto add_base = [&](const char* name, const char* name_ar, std::vector<LineInput> lines) {
    std::string id = crypto::uuid();
    bases[name] = id;
    kBases.insert(tx, {{"id", id}, {"org_id", org}, {"name", name}, {"name_ar", name_ar}, {"is_active", true},
                       {"created_at", now}, {"updated_at", now}});
    // Each LineInput holds the ingredient id, the quantity in thousandths, the unit and an
    // optional size label.
    replace_base_lines(tx, org, id, lines);
  };
  // The size column (L) replaces the All-sizes amount for large drinks.
  add_base("Espresso shot", "جرعة إسبريسو",
           {{ingredient("Espresso beans"), milli(18), "g", std::nullopt}, {ingredient("Espresso beans"), milli(27), "g", "L"}});
  // Uses 150 g of ice for every size and 200 g for L, stored as 150000 and 200000.
  add_base("Iced drink base", "قاعدة المشروبات المثلجة",
           {{ingredient("Ice"), milli(150), "g", std::nullopt}, {ingredient("Ice"), milli(200), "g", "L"}});

  // Item name to id, filled in list order.
  std::map<std::string, std::string> items;
  // Items are inserted in list order, and the recipe_source_item_id lookups depend on that order.
  for (const auto& d : kDemoItems) {
    std::string id = crypto::uuid();
    items[d.name] = id;
    // The item's base_price is its cheapest size: Latte's 65, 75 and 90 give 6500.
    std::int64_t lowest = piastres(d.sizes.front().price);
    for (const auto& s : d.sizes) lowest = std::min(lowest, piastres(s.price));
    json names = ar(d.name_ar);
    // Items start with no recipe steps; steps for a few items are written later from kDemoSteps.
    kItems.insert(tx, {{"id", id},
                       {"org_id", org},
                       {"kind", "item"},
                       {"name", d.name},
                       {"name_translations", names},
                       {"description", d.description},
                       {"description_translations", ar(d.description_ar)},
                       {"search_text", search_text(d.name, names)},
                       {"category_id", categories.at(d.category)},
                       {"base_price", lowest},
                       {"is_active", true},
                       {"recipe_source_item_id", d.follows ? json(items.at(d.follows)) : json(nullptr)},
                       {"recipe_steps", json::array()},
                       {"created_at", now},
                       {"updated_at", now}});
    // Size sort restarts at 0 for each item and follows the order of DemoItem::sizes.
    std::int64_t size_sort = 0;
    for (std::size_t i = 0; i < d.sizes.size(); ++i) {
      std::string size_id = crypto::uuid();
      // Every size of an item gets the same base_id, or NULL when the item has no base.
      kSizes.insert(tx, {{"id", size_id}, {"org_id", org}, {"item_id", id}, {"label", d.sizes[i].label},
                         {"price", piastres(d.sizes[i].price)}, {"sort", size_sort++}, {"is_active", true},
                         {"base_id", d.base ? json(bases.at(d.base)) : json(nullptr)}, {"created_at", now},
                         {"updated_at", now}});
      std::vector<LineInput> lines;
      // Size i takes the i-th amount of each line, so Latte's M size gets 18000 for beans and
      // 250000 for milk. Items without lines, such as Americano, get an empty list.
      for (const auto& l : d.lines) lines.push_back({ingredient(l.ingredient), milli(l.amounts.at(i)), l.unit, {}});
      replace_own_lines(tx, org, size_id, lines);
    }
  }

  // Keyed by option name. Only Oat is read back, for its branch price; a repeated name would keep
  // the later id.
  std::map<std::string, std::string> options;
  std::int64_t group_sort = 0;
  for (const auto& g : kDemoGroups) {
    std::string group_id = crypto::uuid();
    // Groups get sort values in list order. min, max and required are also copied onto each item
    // link below.
    kGroups.insert(tx, {{"id", group_id},
                        {"org_id", org},
                        {"name", g.name},
                        {"name_translations", ar(g.name_ar)},
                        {"sort", group_sort++},
                        {"is_active", true},
                        {"legacy_addon_type", g.legacy_type},
                        {"selection_type", g.selection},
                        {"min_selections", g.min},
                        {"max_selections", g.max ? json(*g.max) : json(nullptr)},
                        {"is_required", g.required},
                        {"effect", g.effect},
                        {"swap_category_id", g.swap_slug ? json(ingredient_category.at(g.swap_slug)) : json(nullptr)},
                        {"created_at", now},
                        {"updated_at", now}});
    // Option sort restarts at 0 in each group.
    std::int64_t option_sort = 0;
    for (const auto& o : g.options) {
      std::string option_id = crypto::uuid();
      options[o.name] = option_id;
      kOptions.insert(tx, {{"id", option_id}, {"org_id", org}, {"group_id", group_id}, {"name", o.name},
                           {"name_translations", ar(o.name_ar)}, {"price", piastres(o.price)}, {"is_active", true},
                           {"is_default", o.is_default}, {"sort", option_sort++},
                           {"replaces_ingredient_id", o.pours ? json(ingredient(o.pours)) : json(nullptr)},
                           {"created_at", now}, {"updated_at", now}});
      std::vector<LineInput> lines;
      if (o.pours) {
        // A swap option's stock line is one unit of what it pours; the drink's recipe decides the amount.
        auto unit = tx.one("SELECT unit FROM ingredients WHERE id = ?", {ingredient(o.pours)})->text(0);
        lines.push_back({ingredient(o.pours), 1000, unit, std::nullopt});
      }
      for (const auto& l : o.lines) {
        // One amount becomes a single line with no label: Extra shot stores 9000 of espresso beans
        // for every size.
        if (l.amounts.size() == 1) {
          lines.push_back({ingredient(l.ingredient), milli(l.amounts[0]), l.unit, std::nullopt});
          continue;
        }
        // Four amounts become lines labelled S, M and L plus one with no label: Vanilla stores
        // 15000, 20000 and 30000, and 20000 for any other size.
        const char* labels[] = {"S", "M", "L"};
        for (std::size_t i = 0; i < 3; ++i)
          lines.push_back({ingredient(l.ingredient), milli(l.amounts[i]), l.unit, std::string(labels[i])});
        lines.push_back({ingredient(l.ingredient), milli(l.amounts[3]), l.unit, std::nullopt});
      }
      // Swap lines and add-on lines are written together; Sweetness options have neither, so their
      // list is empty.
      replace_option_lines(tx, org, option_id, lines);
    }
    for (const char* item : g.items) {
      // The new link goes after the item's existing links, so Latte ends up with Milk 0, Beans 1,
      // Syrups 2 and Extras 3.
      auto link_sort = tx.one("SELECT COUNT(*) FROM item_modifier_groups WHERE item_id = ?", {items.at(item)})->integer(0);
      // The overrides repeat the group's own min, max and required values; included_option_ids is
      // left NULL.
      tx.exec("INSERT INTO item_modifier_groups (org_id, item_id, group_id, sort, min_override, max_override, "
              "is_required_override, included_option_ids) VALUES (?, ?, ?, ?, ?, ?, ?, NULL)",
              {org, items.at(item), group_id, link_sort, g.min, g.max ? store::Value(*g.max) : store::Value(nullptr),
               g.required});
    }
  }

  // The private options of two bakery items.
  auto private_options = [&](const char* item, std::vector<std::tuple<const char*, const char*, double, const char*, double>> rows) {
    // A group bound to one item through item_id and with no legacy add-on type, so the add-on
    // costing list leaves it out. It is named after the item, such as Brownie options.
    std::string group_id = crypto::uuid();
    kGroups.insert(tx, {{"id", group_id}, {"org_id", org}, {"name", std::string(item) + " options"},
                        {"name_translations", json::object()}, {"sort", 0}, {"is_active", true},
                        {"item_id", items.at(item)}, {"selection_type", "multi"}, {"min_selections", 0},
                        {"is_required", false}, {"effect", "adds"}, {"created_at", now}, {"updated_at", now}});
    std::int64_t option_sort = 0;
    // Each row holds the name, the Arabic name, the price, the ingredient it deducts and the grams
    // deducted.
    for (const auto& [name, name_ar, price, deducts, grams] : rows) {
      std::string option_id = crypto::uuid();
      kOptions.insert(tx, {{"id", option_id}, {"org_id", org}, {"group_id", group_id}, {"name", name},
                           {"name_translations", ar(name_ar)}, {"price", piastres(price)}, {"is_active", true},
                           {"is_default", false}, {"sort", option_sort++}, {"created_at", now}, {"updated_at", now}});
      // A nullptr ingredient, as for Warm it up, gives the option no stock line.
      if (deducts) replace_option_lines(tx, org, option_id, {{ingredient(deducts), milli(grams), "g", std::nullopt}});
    }
  };
  // Extra butter costs 5.00 (500) and deducts 10 g of butter, stored as 10000.
  private_options("Butter Croissant", {{"Warm it up", "سخّنه", 0, nullptr, 0}, {"Extra butter", "زبدة إضافية", 5, "Butter", 10}});
  // Chocolate drizzle costs 8.00 (800) and deducts 10 g of dark chocolate.
  private_options("Brownie", {{"Warm it up", "سخّنه", 0, nullptr, 0}, {"Chocolate drizzle", "صوص شوكولاتة", 8, "Dark chocolate", 10}});

  std::map<std::string, std::pair<std::string, std::string>> library;  // slug -> English and Arabic note
  // Step presets get their own sort, from 0 to 9.
  sort = 0;
  for (const auto& p : kStepLibrary) {
    library[p.slug] = {p.note, p.note_ar};
    kStepPresets.insert(tx, {{"id", crypto::uuid()}, {"org_id", org}, {"slug", p.slug}, {"name", p.name},
                             {"name_ar", p.name_ar}, {"note", p.note}, {"note_ar", p.note_ar},
                             {"animation_url", std::string("/step-animations/") + p.slug + ".json"}, {"sort", sort++}});
  }
  for (const auto& d : kDemoSteps) {
    json steps = json::array();
    // Each step refers to its preset by slug; an empty note becomes JSON null, and note_ar is
    // always null here.
    for (const auto& [slug, note] : d.steps)
      steps.push_back({{"kind", "preset"}, {"preset_slug", slug}, {"note", *note ? json(note) : json(nullptr)},
                       {"note_ar", nullptr}});
    // Written as JSON text over the empty array the item was inserted with.
    tx.exec("UPDATE menu_items SET recipe_steps = ? WHERE id = ? AND org_id = ?", {steps.dump(), items.at(d.item), org});
  }

  // Maadi charges 5.00 more for its best sellers, sells oat milk dearer and has no cold brew.
  auto maadi = [&](const char* target_type, const std::string& target, std::optional<std::int64_t> price,
                   std::optional<bool> available) {
    // A branch-scoped override for the shop's maadi branch with an empty channel; a price or
    // availability that is not given is stored as null.
    kOverrides.insert(tx, {{"id", crypto::uuid()}, {"org_id", org}, {"scope", "branch"}, {"branch_id", shop.maadi},
                           {"channel", ""}, {"target_type", target_type}, {"target_id", target},
                           {"price", price ? json(*price) : json(nullptr)},
                           {"is_available", available ? json(*available) : json(nullptr)}, {"updated_at", now}});
  };
  // Every size of these five items costs 500 more: Latte M goes from 7500 to 8000.
  for (const char* name : {"Latte", "Cappuccino", "Americano", "Iced Latte", "Orange Juice"})
    for (const auto& s : tx.query("SELECT id, price FROM menu_item_sizes WHERE item_id = ?", {items.at(name)}))
      maadi("menu_item_size", s.text(0), s.integer(1) + 500, std::nullopt);
  // Cold Brew's sizes are marked unavailable at this branch, with no price set.
  for (const auto& s : tx.query("SELECT id FROM menu_item_sizes WHERE item_id = ?", {items.at("Cold Brew")}))
    maadi("menu_item_size", s.text(0), std::nullopt, false);
  // Sets Oat at 18.00 (1800) instead of its group price of 15.00 (1500).
  maadi("modifier_option", options.at("Oat"), piastres(18), std::nullopt);

  // Packaging: cups, lids and straws for cold drinks, a bag for pastries.
  auto rule = [&](const char* name, const char* category, const char* label,
                  std::vector<std::pair<const char*, double>> lines) {
    std::string id = crypto::uuid();
    // A null category or size label is stored as null. Of the three rules only the juice rule sets
    // a label, M.
    kPackagingRules.insert(tx, {{"id", id}, {"org_id", org}, {"name", name},
                                {"match_category_id", category ? json(categories.at(category)) : json(nullptr)},
                                {"match_size_label", label ? json(label) : json(nullptr)}, {"is_active", true},
                                {"created_at", now}, {"updated_at", now}});
    std::vector<LineInput> rows;
    // Counts are in thousandths of a piece, so one cup is 1000.
    for (const auto& [ingredient_name, count] : lines) rows.push_back({ingredient(ingredient_name), milli(count), "pcs", {}});
    replace_rule_lines(tx, org, id, rows);
  };
  // Cup, lid and straw for the iced category, with no size label set.
  rule("Iced drinks · Cup", "iced", nullptr, {{"Cup 16 oz", 1}, {"Lid", 1}, {"Straw", 1}});
  // Only the juice rule names a size label, M.
  rule("Juices · Medium cup", "juice", "M", {{"Cup 12 oz", 1}, {"Lid", 1}, {"Straw", 1}});
  rule("Bakery · Bag", "bakery", nullptr, {{"Paper bag", 1}});
  // Runs only after every rule and its lines exist.
  apply_packaging_rules(tx, org);

  // Two combos; Latte is offered as a meal through the first.
  auto combo = [&](const char* name, const char* name_ar, double price) {
    std::string id = crypto::uuid();
    json names = ar(name_ar);
    // A combo is an item of kind combo with no category and no sizes; its price goes to
    // base_price, so 95 gives 9500.
    kItems.insert(tx, {{"id", id}, {"org_id", org}, {"kind", "combo"}, {"name", name}, {"name_translations", names},
                       {"description_translations", json::object()}, {"search_text", search_text(name, names)},
                       {"base_price", piastres(price)}, {"is_active", true}, {"recipe_steps", json::array()},
                       {"created_at", now}, {"updated_at", now}});
    return id;
  };
  std::int64_t slot_sort = 0;
  auto slot = [&](const std::string& combo_id, const char* name, const char* name_ar, const char* default_item,
                  const char* default_size) {
    std::string id = crypto::uuid();
    // Each slot takes exactly one pick, with a default item and an optional default size label.
    // slot_sort, like choice_sort, keeps counting across both combos.
    tx.exec("INSERT INTO combo_slots (id, org_id, combo_id, name, name_translations, min_picks, max_picks, "
            "default_item_id, default_size_label, sort) VALUES (?, ?, ?, ?, ?, 1, 1, ?, ?, ?)",
            {id, org, combo_id, name, ar(name_ar).dump(), items.at(default_item),
             default_size ? store::Value(std::string(default_size)) : store::Value(nullptr), slot_sort++});
    return id;
  };
  std::int64_t choice_sort = 0;
  auto choice = [&](const std::string& slot_id, const char* item, const char* category, const char* included,
                    std::int64_t surcharge, json size_surcharges) {
    // A choice names either one item or a whole category; the surcharge is stored as given, and
    // size_surcharges is stored as JSON text.
    tx.exec("INSERT INTO combo_choices (id, org_id, slot_id, menu_item_id, category_id, surcharge, "
            "included_size_label, size_surcharges, sort) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {crypto::uuid(), org, slot_id, item ? store::Value(items.at(item)) : store::Value(nullptr),
             category ? store::Value(categories.at(category)) : store::Value(nullptr), surcharge,
             included ? store::Value(std::string(included)) : store::Value(nullptr), size_surcharges.dump(),
             choice_sort++});
  };
  std::string breakfast = combo("Breakfast meal", "وجبة الإفطار", 95);
  // The drink slot defaults to Latte in M.
  std::string drink = slot(breakfast, "Drink", "مشروب", "Latte", "M");
  // Any hot coffee item with M included at no extra charge, while L adds 1000.
  choice(drink, nullptr, "hot", "M", 0, json::array({{{"size_label", "L"}, {"surcharge", 1000}}}));
  // The pastry slot defaults to Butter Croissant with no size label.
  std::string pastry = slot(breakfast, "Pastry", "مخبوزات", "Butter Croissant", nullptr);
  // Any bakery item, with no size included and no surcharges.
  choice(pastry, nullptr, "bakery", nullptr, 0, json::array());

  std::string coffee_cake = combo("Coffee & cake", "قهوة وكيك", 120);
  std::string coffee = slot(coffee_cake, "Coffee", "قهوة", "Latte", "M");
  // Three single-item choices, each with M included.
  choice(coffee, "Latte", nullptr, "M", 0, json::array());
  choice(coffee, "Cappuccino", nullptr, "M", 0, json::array());
  choice(coffee, "Americano", nullptr, "M", 0, json::array());
  std::string cake = slot(coffee_cake, "Cake", "كيك", "Chocolate Cake", nullptr);
  choice(cake, nullptr, "dessert", nullptr, 0, json::array());
  // Cheesecake adds 1000; it is also among the desserts offered by the category choice above.
  choice(cake, "Cheesecake", nullptr, nullptr, 1000, json::array());

  // Links Latte to the breakfast combo and its drink slot.
  tx.exec("UPDATE menu_items SET meal_combo_id = ?, meal_slot_id = ? WHERE id = ? AND org_id = ?",
          {breakfast, drink, items.at("Latte"), org});
}

}  // namespace velmora::menu
