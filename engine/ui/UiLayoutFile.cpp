/*
 * Reads a screen layout from JSON into plain data and refuses the whole file at the first mistake.
 * Load parses the file, checks the top level and passes each element to one Reader, which recurses
 * through the children while gathering ids and references. The helpers throw JsonRefusal with the
 * path of the field at fault, and Load turns that into the error text and an empty result.
 * References are checked last, once the full set of ids is known.
 */
#include "engine/ui/UiLayoutFile.h"

#include <algorithm>
#include <set>

#include "engine/platform/AssetFolder.h"
#include "engine/storage/JsonReader.h"

namespace engine {
namespace {

using Json = JsonReader::Json;
using R = JsonReader;

// Far beyond any screen, and small enough that sums of them stay exact enough.
constexpr float kFar = 100000;
// Top-level elements count as depth 1, so 32 levels pass and a 33rd is refused. This also bounds
// the recursion of whatever walks the tree afterwards.
constexpr int kDeepest = 32;

// Maps a JSON string to a value through a short table, matching exactly and with case. Anything
// but a string is read as empty text, matches no name in the tables used here and is refused with
// the list of names, such as: expected one of "left", "center", "right". Callers spell out T
// because it cannot be deduced from the nested braces.
template <class T>
T Choice(const Json& value, const std::string& field,
         std::initializer_list<std::pair<const char*, T>> choices) {
    std::string text = value.is_string() ? value.get<std::string>() : std::string();
    std::string names;
    for (const auto& [name, choice] : choices) {
        if (text == name) return choice;
        names += std::string(names.empty() ? "" : ", ") + "\"" + name + "\"";
    }
    throw JsonRefusal(field, "expected one of " + names);
}

// Object comes first and is given the full list of known fields, so a new field must be added to
// that list as well as read below. A field that is absent keeps the default set in UiImageData.
// The path in f grows with each level, so a refusal can name a field such as
// elements[0].image.border.
UiImageData ReadImage(const Json& v, const std::string& f) {
    R::Object(v, f, {"art", "color", "border", "borderShare", "fill", "fillAmount", "touchable"});
    UiImageData d;
    if (v.contains("art")) d.art = R::Text(v["art"], f + ".art", true);
    if (v.contains("color")) d.color = R::Color(v["color"], f + ".color");
    if (v.contains("border")) d.border = R::Number(v["border"], f + ".border", 0, kFar);
    if (v.contains("borderShare"))
        d.borderShare = R::Number(v["borderShare"], f + ".borderShare", 0.01f, 0.5f);
    if (v.contains("fill"))
        d.fill = Choice<Image::FillMode>(v["fill"], f + ".fill",
                                         {{"none", Image::FillMode::None},
                                          {"horizontal", Image::FillMode::Horizontal},
                                          {"radial", Image::FillMode::Radial}});
    if (v.contains("fillAmount"))
        d.fillAmount = R::Number(v["fillAmount"], f + ".fillAmount", 0, 1);
    if (v.contains("touchable")) d.touchable = R::Flag(v["touchable"], f + ".touchable");
    return d;
}

// Works as ReadImage does, with the defaults of UiLabelData. Text and key may both be given;
// neither is required here.
UiLabelData ReadLabel(const Json& v, const std::string& f) {
    R::Object(v, f,
              {"text", "key", "font", "fontSize", "color", "align", "verticalAlign", "wrap",
               "bestFit", "outline", "outlineColor"});
    UiLabelData d;
    if (v.contains("text")) d.text = R::Text(v["text"], f + ".text");
    if (v.contains("key")) d.key = R::Text(v["key"], f + ".key", true);
    // Each font name maps to itself: Choice serves purely as a check here, so a misspelt font is
    // refused at load.
    if (v.contains("font"))
        d.font =
            Choice<std::string>(v["font"], f + ".font",
                                {{"regular", "regular"}, {"bold", "bold"}, {"display", "display"}});
    if (v.contains("fontSize")) d.fontSize = R::Number(v["fontSize"], f + ".fontSize", 1, 1000);
    if (v.contains("color")) d.color = R::Color(v["color"], f + ".color");
    if (v.contains("align"))
        d.align = Choice<Label::Align>(v["align"], f + ".align",
                                       {{"left", Label::Align::Left},
                                        {"center", Label::Align::Center},
                                        {"right", Label::Align::Right}});
    if (v.contains("verticalAlign"))
        d.verticalAlign = Choice<TextVerticalAlign>(v["verticalAlign"], f + ".verticalAlign",
                                                    {{"top", TextVerticalAlign::Top},
                                                     {"middle", TextVerticalAlign::Middle},
                                                     {"bottom", TextVerticalAlign::Bottom}});
    if (v.contains("wrap")) d.wrap = R::Flag(v["wrap"], f + ".wrap");
    if (v.contains("bestFit")) d.bestFit = R::Flag(v["bestFit"], f + ".bestFit");
    if (v.contains("outline")) d.outline = R::Number(v["outline"], f + ".outline", 0, 32);
    if (v.contains("outlineColor"))
        d.outlineColor = R::Color(v["outlineColor"], f + ".outlineColor");
    return d;
}

// The field called direction in the file fills along in the data. As in the other readers, a
// missing field keeps its default.
UiLayoutGroupData ReadLayoutGroup(const Json& v, const std::string& f) {
    R::Object(v, f, {"direction", "spacing", "padding", "align", "stretch", "fit"});
    UiLayoutGroupData d;
    if (v.contains("direction"))
        d.along =
            Choice<LayoutGroup::Direction>(v["direction"], f + ".direction",
                                           {{"vertical", LayoutGroup::Direction::Vertical},
                                            {"horizontal", LayoutGroup::Direction::Horizontal}});
    if (v.contains("spacing")) d.spacing = R::Number(v["spacing"], f + ".spacing", 0, kFar);
    if (v.contains("padding")) d.padding = R::Number(v["padding"], f + ".padding", 0, kFar);
    if (v.contains("align"))
        d.align = Choice<LayoutGroup::Align>(v["align"], f + ".align",
                                             {{"start", LayoutGroup::Align::Start},
                                              {"center", LayoutGroup::Align::Center},
                                              {"end", LayoutGroup::Align::End}});
    if (v.contains("stretch")) d.stretch = R::Flag(v["stretch"], f + ".stretch");
    if (v.contains("fit")) d.fit = R::Flag(v["fit"], f + ".fit");
    return d;
}

// State shared by all elements of one file. A fresh Reader is needed for each file, or ids of one
// layout would count as repeats in the next and satisfy its references.
struct Reader {
    std::set<std::string> ids;
    // Ids other elements name, with the field that names them, checked at the end.
    std::vector<std::pair<std::string, std::string>> references;

    // Reads one element and, through itself, everything below it. The depth test comes before any
    // other work, so an overly deep file stops the recursion at once. The returned element owns
    // its children by value, which leaves no links back to the parsed JSON.
    UiElementData Element(const Json& v, const std::string& f, int depth) {
        if (depth > kDeepest)
            throw JsonRefusal(f, "nested deeper than " + std::to_string(kDeepest));
        R::Object(
            v, f,
            {"id", "anchor", "anchors", "pivot", "offset", "size", "scale", "active", "image",
             "label", "button", "toggle", "scroll", "group", "layout", "animator", "children"});
        UiElementData e;
        // A missing id is passed on as a null value, so it is refused as a wrong type under the
        // field's own name.
        e.id = R::Text(v.value("id", Json()), f + ".id", true);
        // Entered before the children are read, so a child that repeats its parent's id is caught
        // too. The set spans the whole file: two elements far apart may not share an id either.
        if (!ids.insert(e.id).second)
            throw JsonRefusal(f + ".id", "\"" + e.id + "\" is used twice");
        if (v.contains("anchor") && v.contains("anchors"))
            throw JsonRefusal(f + ".anchors", "give either anchor or anchors");
        // The short form puts both anchors on one point, so the element takes its size from the
        // size field alone. The long form below gives two corners, between which it stretches.
        if (v.contains("anchor"))
            e.anchorMin = e.anchorMax = R::Pair(v["anchor"], f + ".anchor", 0, 1);
        if (v.contains("anchors")) {
            const Json& a = v["anchors"];
            if (!a.is_array() || a.size() != 2)
                throw JsonRefusal(f + ".anchors", "expected [[minX, minY], [maxX, maxY]]");
            e.anchorMin = R::Pair(a[0], f + ".anchors[0]", 0, 1);
            e.anchorMax = R::Pair(a[1], f + ".anchors[1]", 0, 1);
            // Each axis is tested by itself; equal values are allowed and mean no stretch along
            // that axis.
            if (e.anchorMin.x > e.anchorMax.x || e.anchorMin.y > e.anchorMax.y)
                throw JsonRefusal(f + ".anchors", "the minimum lies beyond the maximum");
        }
        if (v.contains("pivot")) e.pivot = R::Pair(v["pivot"], f + ".pivot", 0, 1);
        if (v.contains("offset")) e.offset = R::Pair(v["offset"], f + ".offset", -kFar, kFar);
        // Negative sizes are allowed because the layout pass adds size to the span between the
        // anchors. With anchors from 0 to 1 in a parent 800 wide, a width of -40 leaves 760.
        if (v.contains("size")) e.size = R::Pair(v["size"], f + ".size", -kFar, kFar);
        if (v.contains("scale")) e.scale = R::Pair(v["scale"], f + ".scale", 0, 100);
        if (v.contains("active")) e.active = R::Flag(v["active"], f + ".active");
        if (v.contains("image")) e.image = ReadImage(v["image"], f + ".image");
        if (v.contains("label")) e.label = ReadLabel(v["label"], f + ".label");
        // Layout and drawing work with a single graphic per element, so a picture with text on it
        // needs a child for the text.
        if (e.image && e.label)
            throw JsonRefusal(f + ".label", "an element draws an image or a label, not both");
        // A Toggle is itself a Button, so giving both would put two buttons on one object.
        if (v.contains("button") && v.contains("toggle"))
            throw JsonRefusal(f + ".toggle", "an element is a button or a toggle, not both");
        if (v.contains("button")) {
            R::Object(v["button"], f + ".button", {"interactable", "focusFirst"});
            // The part exists as soon as its field does: an empty object still makes a button,
            // with the defaults of UiButtonData.
            e.button.emplace();
            if (v["button"].contains("interactable"))
                e.button->interactable =
                    R::Flag(v["button"]["interactable"], f + ".button.interactable");
            if (v["button"].contains("focusFirst"))
                e.button->focusFirst = R::Flag(v["button"]["focusFirst"], f + ".button.focusFirst");
        }
        if (v.contains("toggle")) {
            R::Object(v["toggle"], f + ".toggle", {"on", "checkmark"});
            e.toggle.emplace();
            if (v["toggle"].contains("on"))
                e.toggle->on = R::Flag(v["toggle"]["on"], f + ".toggle.on");
            if (v["toggle"].contains("checkmark")) {
                e.toggle->checkmark =
                    R::Text(v["toggle"]["checkmark"], f + ".toggle.checkmark", true);
                // Kept together with the field's path, so a missing target can be reported where
                // it was named.
                references.emplace_back(e.toggle->checkmark, f + ".toggle.checkmark");
            }
        }
        if (v.contains("scroll")) {
            R::Object(v["scroll"], f + ".scroll", {"content", "vertical"});
            e.scroll.emplace();
            // Unlike the toggle's checkmark, the content is required: a missing field becomes null
            // and is refused.
            e.scroll->content =
                R::Text(v["scroll"].value("content", Json()), f + ".scroll.content", true);
            references.emplace_back(e.scroll->content, f + ".scroll.content");
            if (v["scroll"].contains("vertical"))
                e.scroll->vertical = R::Flag(v["scroll"]["vertical"], f + ".scroll.vertical");
        }
        if (v.contains("group")) {
            const Json& g = v["group"];
            R::Object(g, f + ".group", {"alpha", "interactable", "blocksTouches"});
            e.group.emplace();
            if (g.contains("alpha"))
                e.group->alpha = R::Number(g["alpha"], f + ".group.alpha", 0, 1);
            if (g.contains("interactable"))
                e.group->interactable = R::Flag(g["interactable"], f + ".group.interactable");
            if (g.contains("blocksTouches"))
                e.group->blocksTouches = R::Flag(g["blocksTouches"], f + ".group.blocksTouches");
        }
        if (v.contains("layout")) e.layout = ReadLayoutGroup(v["layout"], f + ".layout");
        if (v.contains("animator")) e.animator = R::Text(v["animator"], f + ".animator", true);
        if (v.contains("children")) {
            const Json& list = v["children"];
            if (!list.is_array()) throw JsonRefusal(f + ".children", "expected a list of elements");
            // The index goes into the path, so a refusal deep in the tree can be traced, for
            // example elements[2].children[0].label.fontSize.
            for (size_t i = 0; i < list.size(); ++i)
                e.children.push_back(
                    Element(list[i], f + ".children[" + std::to_string(i) + "]", depth + 1));
        }
        return e;
    }
};

}  // namespace

// Returns either a complete layout or nothing, with no partial result. On a refusal the error
// names the file, the field and the reason; on success this function leaves error as Parse left
// it.
std::optional<UiLayoutData> UiLayoutFile::Load(const std::filesystem::path& file,
                                               std::string& error) {
    std::optional<Json> root = JsonReader::Parse(file, error);
    if (!root) return std::nullopt;
    try {
        const Json& v = *root;
        // Must run before value() is used: that call throws a different exception when the root is
        // not an object, and the catch below takes only JsonRefusal.
        R::Object(v, "", {"name", "referenceSize", "sortOrder", "elements"});
        UiLayoutData layout;
        layout.name = R::Text(v.value("name", Json()), "name", true);
        if (v.contains("referenceSize"))
            layout.referenceSize = R::Pair(v["referenceSize"], "referenceSize", 1, kFar);
        if (v.contains("sortOrder"))
            layout.sortOrder = R::Whole(v["sortOrder"], "sortOrder", -1000, 1000);
        // A missing list turns into null and is refused, while an empty list passes and gives a
        // screen without elements. value() returns a copy, which this reference keeps alive.
        const Json& elements = v.value("elements", Json());
        if (!elements.is_array()) throw JsonRefusal("elements", "expected a list of elements");
        Reader reader;
        for (size_t i = 0; i < elements.size(); ++i)
            layout.elements.push_back(
                reader.Element(elements[i], "elements[" + std::to_string(i) + "]", 1));
        // Checked only now because an id can be named before its element has been read: a scroll
        // names its content ahead of the children that hold it. The first unknown id in reading
        // order is the one reported.
        for (const auto& [id, field] : reader.references)
            if (!reader.ids.count(id)) throw JsonRefusal(field, "no element \"" + id + "\"");
        return layout;
    } catch (const JsonRefusal& refusal) {
        error = file.string() + ": " + refusal.what();
        return std::nullopt;
    }
}

std::filesystem::path UiLayoutFile::Shipped(const std::string& name) {
    return AssetFolder::Of("ui/" + name + ".json");
}

// The error code keeps a folder that cannot be opened from throwing; the result is then an empty
// list. animations.json sits in the same folder but holds animation controllers, not a screen.
std::vector<std::filesystem::path> UiLayoutFile::AllShipped() {
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(AssetFolder::Of("ui"), ignored))
        if (entry.path().extension() == ".json" && entry.path().filename() != "animations.json")
            files.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace engine
