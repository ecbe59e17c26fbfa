/*
 * Masks secrets in server text before it is logged, in two passes. Members named as keys or tokens
 * are hidden by name, then the secrets known from the request are replaced wherever they occur in
 * the resulting text.
 */
#include "backend/client/redactor.h"

#include <nlohmann/json.hpp>

#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/unicode.h"

namespace cindervale::backend {
namespace {

constexpr char Hidden[] = "(hidden)";

void HideSecretMembers(Json& value) {
  if (!value.is_structured()) return;
  // Arrays are walked too, with their indexes as keys, so a "token" inside a list of objects is
  // found.
  for (const auto& member : value.items()) {
    if (EqualsIgnoreCase(member.key(), "Key") || EqualsIgnoreCase(member.key(), "Token")) {
      // Replaces the whole value, even an object, so there is no need to descend into it.
      member.value() = Hidden;
    } else {
      HideSecretMembers(member.value());
    }
  }
}

}  // namespace

Redactor::Redactor(std::string sessionKey, const Json& requestBody)
    : _secrets{std::move(sessionKey)}, _isSignIn(requestBody.contains("token") && requestBody["token"].is_string()) {
  if (_isSignIn) _secrets.push_back(requestBody["token"]);
}

std::string Redactor::Reply(std::string_view text) const {
  try {
    return Value(ParseJson(text));
  } catch (const FormatError&) {
    // There is no telling where in a broken sign-in reply the new key is.
    return _isSignIn ? Format("({0} bytes that are not JSON)", text.size()) : HideKnownSecrets(std::string(text));
  }
}

std::string Redactor::Value(Json value) const {
  if (value.is_null()) return "";
  // Works on the by-value copy; the caller's JSON keeps its members.
  HideSecretMembers(value);
  return HideKnownSecrets(value.is_string() ? value.get<std::string>() : WriteJson(value));
}

std::string Redactor::HideKnownSecrets(std::string text) const {
  for (const std::string& secret : _secrets) text = ReplaceAll(text, secret, Hidden);
  return text;
}

}  // namespace cindervale::backend
