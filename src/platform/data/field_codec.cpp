#include "platform/data/field_codec.h"

namespace platform {

namespace detail {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace detail

namespace {
const std::string& RequiredText(const nlohmann::json& call, const char* key, LoadContext& context) {
  auto it = call.find(key);
  if (it == call.end()) context.Fail(std::string("a call needs \"") + key + "\"");
  if (!it->is_string()) {
    auto scope = context.Key(key);
    context.Fail("expected a text, got " + std::string(it->type_name()));
  }
  return it->get_ref<const std::string&>();
}
}  // namespace

void ReadPersistentCall(const nlohmann::json& j, const std::type_info* listArgument,
                        const std::string& listArgumentName, PersistentCall& out,
                        LoadContext& context) {
  if (!j.is_object()) context.Fail("expected a call {\"target\", \"method\", ...}, got " + detail::Kind(j));
  for (const auto& item : j.items()) {
    const std::string& key = item.key();
    if (key != "target" && key != "component" && key != "method" && key != "arg" && !key.starts_with("#")) {
      auto scope = context.Key(key);
      context.Fail("unknown key \"" + key + "\" in a call (known: target, component, method, arg)");
    }
  }
  const std::string& targetPath = RequiredText(j, "target", context);
  const std::string& methodName = RequiredText(j, "method", context);

  GameObject* target = nullptr;
  {
    auto scope = context.Key("target");
    target = &context.ResolveObject(targetPath);
  }
  const TypeInfo* type = nullptr;
  if (auto it = j.find("component"); it != j.end()) {
    auto scope = context.Key("component");
    if (!it->is_string()) context.Fail("expected a component type name");
    type = context.Registry().Find(it->get<std::string>());
    if (!type || !type->findOn) context.Fail("unknown component type \"" + it->get<std::string>() + "\"");
  } else {
    type = context.Registry().Find(std::type_index(typeid(GameObject)));
  }
  auto [instance, life] = type->findOn(*target);
  if (!instance) {
    auto scope = context.Key("component");
    context.Fail("object \"" + target->Path() + "\" has no " + type->name);
  }
  const MethodInfo* method = type->Method(methodName);
  if (!method) {
    auto scope = context.Key("method");
    std::string known;
    for (const MethodInfo& m : type->methods) known += (known.empty() ? "" : ", ") + m.name;
    context.Fail("unknown method \"" + methodName + "\" of " + type->name +
                 (known.empty() ? "" : " (known: " + known + ")"));
  }
  const auto arg = j.find("arg");
  const nlohmann::json* fixed = arg == j.end() ? nullptr : &*arg;
  if (!fixed && method->argument && (!listArgument || *method->argument != *listArgument)) {
    context.Fail(type->name + "." + method->name + " takes " + method->argumentName() +
                 (listArgument ? ", but the list carries " + listArgumentName : "") +
                 ": give it an \"arg\"");
  }
  out.life = life;
  if (fixed) {
    auto scope = context.Key("arg");
    out.invoke = method->Bind(instance, fixed, context);
  } else {
    out.invoke = method->Bind(instance, nullptr, context);
  }
}

}  // namespace platform
