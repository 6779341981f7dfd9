/*
 * Reads template XML and expands it into the nodes that objects are built from. ReadXml gives a
 * tree of Elements; Expander sets aside the file's own styles and widgets, then replaces includes
 * and widget uses, from the root down, until a plain tag is left, and lays styles under its
 * attributes. Names are looked up in the file first and then in the theme, which is shared between
 * files. Problems are thrown by Fail with a source line and end at ParseTemplate, which then gives
 * null.
 */
#include <algorithm>
#include <cctype>
#include <map>
#include <pugixml.hpp>
#include <stdexcept>

#include "platform/base/assets.h"
#include "platform/base/fault.h"
#include "platform/base/per_run.h"
#include "platform/scene/attributes.h"
#include "platform/scene/template_node.h"

namespace doorstep {
namespace {

using Attribute = TemplateNode::Attribute;
using AttributeList = std::vector<Attribute>;

// Limits the depth of the XML, chains of styles and the expansion of widgets and includes. In the
// last two it is what ends a cycle.
constexpr int kDeepestNesting = 200;

// An element as it is written. Expanding rewrites a tree of these until only objects are left.
struct Element {
  std::string tag;
  AttributeList attributes;
  std::vector<Element> children;
  std::string body;
  SourceLine source;
};

[[noreturn]] void Fail(const SourceLine& source, const std::string& problem) {
  throw std::runtime_error(source.Text() + ": " + problem);
}

// Removes the attribute as well as reading it, so what the parser uses itself does not reach the
// node, where it would be reported as unread.
std::optional<std::string> Take(AttributeList& list, std::string_view name) {
  const auto at = std::ranges::find(list, name, &Attribute::name);
  if (at == list.end()) return std::nullopt;
  std::string value = std::move(at->value);
  list.erase(at);
  return value;
}

// Lists of components and styles add up; any other attribute replaces the earlier one.
void Override(AttributeList& list, const Attribute& attribute) {
  const auto at = std::ranges::find(list, attribute.name, &Attribute::name);
  if (at == list.end()) {
    list.push_back(attribute);
  } else if (attribute.name == "with" || attribute.name == "style") {
    // Thus with="Fader" in a style and with="Glow" on the element come out as "Fader Glow".
    at->value += " " + attribute.value;
  } else {
    *at = attribute;
  }
}

Element ReadXml(std::string_view xml, std::string file) {
  const auto shared_file = std::make_shared<const std::string>(std::move(file));
  std::vector<ptrdiff_t> breaks;
  for (size_t at = xml.find('\n'); at != xml.npos; at = xml.find('\n', at + 1))
    breaks.push_back(at);
  const auto line_of = [&](ptrdiff_t offset) {
    return SourceLine{shared_file,
                      1 + int(std::ranges::lower_bound(breaks, offset) - breaks.begin())};
  };

  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
  if (!result) Fail(line_of(result.offset), result.description());

  const auto convert = [&](const auto& self, pugi::xml_node node, int depth) -> Element {
    // The body is the first piece of text in the element; later pieces are not read.
    Element element{node.name(), {}, {}, node.child_value(), line_of(node.offset_debug())};
    if (depth > kDeepestNesting) Fail(element.source, "nested too deeply");
    for (pugi::xml_attribute each : node.attributes()) {
      element.attributes.push_back({each.name(), each.value(), element.source});
    }
    for (pugi::xml_node child : node.children()) {
      if (child.type() == pugi::node_element)
        element.children.push_back(self(self, child, depth + 1));
    }
    return element;
  };
  return convert(convert, document.document_element(), 0);
}

// The styles and widgets of the theme, or of one file.
struct Definitions {
  // Takes the <Style> and <Widget> children out of an element.
  void TakeFrom(Element& root) {
    for (Element& child : root.children) {
      if (!IsDefinition(child)) continue;
      // Taking the name out leaves a style with just the attributes it gives, and a widget with
      // just its parameters and their defaults.
      const auto name = Take(child.attributes, "name");
      if (!name) Fail(child.source, "<" + child.tag + "> needs a name");
      if (child.tag == "Widget" && child.children.size() != 1) {
        Fail(child.source, "a widget holds exactly one element");
      }
      // The theme's files fill the same tables, so a name used in two of them fails as well. A
      // file may still reuse a name from the theme, as its own tables are separate.
      if (!(child.tag == "Style" ? styles : widgets).emplace(*name, child).second) {
        Fail(child.source, *name + " is defined twice");
      }
    }
    std::erase_if(root.children, IsDefinition);
  }

  static bool IsDefinition(const Element& e) { return e.tag == "Style" || e.tag == "Widget"; }

  using Table = std::map<std::string, Element, std::less<>>;
  Table styles;
  Table widgets;
};

struct Theme : Definitions {
  Theme() {
    for (const std::string& file : Assets::List("Theme")) {
      if (!file.ends_with(".xml")) continue;
      // Guarded file by file, so that a broken one does not keep the rest of the theme from
      // loading.
      Guarded("theme", [&] {
        Element root = ReadXml(Assets::Read(file).value_or(""), file);
        TakeFrom(root);
      });
    }
  }
};

// One use of a widget: the values of its parameters, and the children for its slots.
class WidgetCall {
 public:
  // Holds a reference to the widget, which must outlive the call. Attributes of the use that name
  // a parameter become arguments; the rest stay in use_ for Result to lay over the element. If a
  // widget has width="10" and its use has width="20" tint="red", then $width is 20 and tint goes
  // on the element.
  WidgetCall(const Element& widget, Element use) : widget_(widget), use_(std::move(use)) {
    for (const Attribute& parameter : widget.attributes) {
      arguments_[parameter.name] = Take(use_.attributes, parameter.name).value_or(parameter.value);
    }
  }

  // The widget's element, with the attributes that are not parameters laid over it.
  Element Result() {
    Element result = widget_.children.front();
    // Must come before use_ is read below, because filling the slots takes children out of it.
    // Those that no slot took are then added at the end.
    Substitute(result);
    Take(result.attributes, "if");
    for (const Attribute& attribute : use_.attributes) Override(result.attributes, attribute);
    std::ranges::move(use_.children, std::back_inserter(result.children));
    if (!use_.body.empty()) result.body = use_.body;
    // Faults about the finished element point to where the widget is used.
    result.source = use_.source;
    return result;
  }

 private:
  // Returns whether the value named a parameter.
  bool Substitute(Attribute& attribute) const {
    std::string& value = attribute.value;
    // Takes an unsigned char because isalnum is undefined for negative values, which bytes outside
    // ASCII can be.
    const auto in_name = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; };
    bool any = false;
    for (size_t at = value.find('$'); at != value.npos; at = value.find('$', at)) {
      const auto end = std::find_if_not(value.begin() + at + 1, value.end(), in_name);
      const std::string name(value.begin() + at + 1, end);
      const auto argument = arguments_.find(name);
      // A lone $ fails here too, since it looks up an empty name.
      if (argument == arguments_.end()) Fail(attribute.source, "no parameter $" + name);
      value.replace(at, name.size() + 1, argument->second);
      // Steps over the inserted text, so a $ inside an argument is not expanded again. With w as
      // 40, "$w,$w" becomes "40,$w" and the search goes on at index 2, giving "40,40".
      at += argument->second.size();
      attribute.source = use_.source;
      any = true;
    }
    return any;
  }

  void Substitute(Element& element) {
    // An attribute that comes out empty is left out, as if it were not written.
    AttributeList attributes;
    for (Attribute& each : element.attributes) {
      const bool condition = each.name == "if" || each.name == "unless";
      // Only a value that named a parameter is dropped when empty: text="$label" goes if label is
      // empty, but text="" as written stays.
      if (!Substitute(each) || !each.value.empty() || condition) attributes.push_back(each);
    }
    element.attributes = std::move(attributes);

    std::vector<Element> children;
    for (Element& child : element.children) {
      if (child.tag == "Slot") {
        // Children from the use go in without substitution, as a $ in them is not meant for this
        // widget's parameters.
        FillSlot(child, children);
      } else if (Kept(child)) {
        // Runs after Kept, so nothing is expanded inside an element that its condition leaves out.
        Substitute(child);
        children.push_back(std::move(child));
      }
    }
    element.children = std::move(children);
  }

  bool Kept(Element& element) const {
    for (const std::string_view name : {"if", "unless"}) {
      const auto written = Take(element.attributes, name);
      if (!written) continue;
      Attribute test{"", *written, element.source};
      Substitute(test);
      // Anything but an empty value and "false" holds, so "0" counts as true. With both conditions
      // written, "if" must hold and "unless" must not.
      const bool holds = !test.value.empty() && test.value != "false";
      if (holds != (name == "if")) return false;
    }
    return true;
  }

  void FillSlot(Element& slot, std::vector<Element>& children) {
    const auto name = Take(slot.attributes, "name");
    std::vector<Element> rest;
    for (Element& child : use_.children) {
      const auto at = std::ranges::find(child.attributes, "slot", &Attribute::name);
      // A slot without a name takes the children that ask for none. A child goes to the first slot
      // that matches, so a second slot of the same name gets nothing.
      const bool belongs = at == child.attributes.end() ? !name : name == at->value;
      if (belongs) Take(child.attributes, "slot");
      (belongs ? children : rest).push_back(std::move(child));
    }
    use_.children = std::move(rest);
  }

  const Element& widget_;
  Element use_;
  std::map<std::string, std::string> arguments_;
};

// Turns one file's elements into nodes.
class Expander {
 public:
  std::shared_ptr<const TemplateNode> ExpandFile(std::string_view xml, const std::string& file) {
    Element root = ReadXml(xml, file);
    local_.TakeFrom(root);
    // The root is named after the file unless it has a name attribute: "ui/menu.xml" gives "menu".
    return Expand(std::move(root), std::filesystem::path(file).stem(), 0);
  }

 private:
  const Element* Find(Definitions::Table Definitions::*table, std::string_view name) const {
    for (const Definitions* each : {&local_, static_cast<const Definitions*>(&PerRun<Theme>())}) {
      if (const auto at = (each->*table).find(name); at != (each->*table).end()) return &at->second;
    }
    return nullptr;
  }

  // An include is a widget with no parameters, kept in a file of its own.
  Element Include(Element use, std::string& name) {
    const std::string path = Take(use.attributes, "path").value_or("");
    const auto xml = Assets::Read(path + ".xml");
    if (!xml) Fail(use.source, "there is no template \"" + path + "\" to include");
    // Wrapping the file's root as a widget lets the include's attributes, body and children work
    // as they do for a widget use. With no parameters, all the attributes left are laid over the
    // root.
    Element widget{"Widget", {}, {ReadXml(*xml, path + ".xml")}};
    Definitions included;
    included.TakeFrom(widget.children.front());
    // The included elements are expanded later by this same Expander, so their definitions must be
    // in its tables. Merging skips names already there, so the including file's definitions win.
    local_.styles.merge(included.styles);
    local_.widgets.merge(included.widgets);
    name = std::filesystem::path(path).filename();
    return WidgetCall(widget, std::move(use)).Result();
  }

  void ApplyStyle(const Element& style, AttributeList& into, int depth) const {
    if (depth > kDeepestNesting) Fail(style.source, "a style is based on itself");
    AttributeList own = style.attributes;
    // Base styles go in first so that the style's own attributes replace theirs. If base gives
    // size 10 and this style gives size 20, the result is 20.
    ApplyNamedStyles(own, style.source, into, depth + 1);
    for (Attribute& attribute : own) {
      attribute.used = true;
      Override(into, attribute);
    }
  }

  void ApplyNamedStyles(AttributeList& own, const SourceLine& source, AttributeList& into,
                        int depth) const {
    const std::string names = Take(own, "style").value_or("");
    // Applied in the order written, so for "plain loud" the values of loud win.
    for (std::string_view name : detail::SplitList(names, " ")) {
      const Element* style = Find(&Definitions::styles, name);
      if (!style) Fail(source, "there is no style \"" + std::string(name) + "\"");
      ApplyStyle(*style, into, depth);
    }
  }

  std::shared_ptr<const TemplateNode> Expand(Element element, std::string name, int depth) {
    // Noted before the loop, which raises depth. A root that is an include keeps the name of the
    // outer file.
    const bool is_root = depth == 0;
    for (std::string ignored;; ++depth) {
      // Each replacement counts as a level, and children carry on from the count reached, so a
      // widget that holds itself fails whether it does so directly or further down.
      if (depth > kDeepestNesting) Fail(element.source, "<" + element.tag + "> holds itself");
      if (element.tag == "Include") {
        element = Include(std::move(element), is_root ? ignored : name);
      } else if (const Element* widget = Find(&Definitions::widgets, element.tag)) {
        element = WidgetCall(*widget, std::move(element)).Result();
      } else {
        break;
      }
    }

    auto node = std::make_shared<TemplateNode>();
    // Attributes are laid down from weakest to strongest: the style named like the tag, the styles
    // asked for, then the element's own.
    if (const Element* style = Find(&Definitions::styles, element.tag)) {
      ApplyStyle(*style, node->attributes, 0);
    }
    ApplyNamedStyles(element.attributes, element.source, node->attributes, 0);
    for (const Attribute& attribute : element.attributes) Override(node->attributes, attribute);

    node->tag = std::move(element.tag);
    node->body = std::move(element.body);
    node->source = element.source;
    if (!IsData(node->tag)) {
      node->name = Take(node->attributes, "name").value_or(name);
      FindComponents(*node);
    }
    for (Element& child : element.children) {
      // Copied before the child is moved. It is the default name, so an object made by a widget is
      // called after the widget's tag, not the tag inside it.
      std::string tag = child.tag;
      auto& list = IsData(tag) ? node->data : node->children;
      list.push_back(Expand(std::move(child), std::move(tag), depth + 1));
    }
    return node;
  }

  // A tag with a small first letter is data: it gets no default name and no components. The mask
  // keeps the value in the range that islower accepts.
  static bool IsData(const std::string& tag) { return std::islower(tag.front() & 255); }

  static void FindComponents(TemplateNode& node) {
    std::string names = Take(node.attributes, "with").value_or("");
    // The tag itself names the first component, so <Image with="Fader"> gives Image and then
    // Fader. A tag that matched no widget and is no component fails below.
    if (node.tag != "Object" && node.tag != "Scene") names = node.tag + " " + names;
    for (std::string_view name : detail::SplitList(names, " ")) {
      const detail::ComponentType* type = detail::FindComponentType(name);
      if (!type) Fail(node.source, "there is no component or widget \"" + std::string(name) + "\"");
      node.components.push_back(type);
    }
  }

  Definitions local_;
};

}  // namespace

std::shared_ptr<const TemplateNode> ParseTemplate(std::string_view xml, std::string file) {
  std::shared_ptr<const TemplateNode> root;
  // A new Expander for each file keeps its definitions from leaking into the next. If expanding
  // throws, root is never assigned and stays null.
  Guarded("template", [&] { root = Expander().ExpandFile(xml, file); });
  return root;
}

}  // namespace doorstep
