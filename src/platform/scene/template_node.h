#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace doorstep {

// A place in a template's source.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;

  std::string Text() const { return (file ? *file : "?") + ":" + std::to_string(line); }
};

// One element of a template, with its widgets, includes and styles worked in.
struct TemplateNode {
  struct Attribute {
    std::string name;
    std::string value;
    SourceLine source;
    // Set once something asks for it. What a style gives need not be asked for.
    mutable bool used = false;
  };

  const Attribute* Find(std::string_view name) const;

  std::string tag;
  std::string name;
  std::string body;
  SourceLine source;
  std::vector<const detail::ComponentType*> components;
  std::vector<Attribute> attributes;
  std::vector<std::shared_ptr<const TemplateNode>> children;
  std::vector<std::shared_ptr<const TemplateNode>> data;
};

// Reads a template. One that is broken is a fault, and gives null.
std::shared_ptr<const TemplateNode> ParseTemplate(std::string_view xml, std::string file);

}  // namespace doorstep
