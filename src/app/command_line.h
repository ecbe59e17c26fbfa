/*
 * Adds the shared launch options to a CLI11 command and writes what is parsed straight into the
 * caller's `LaunchOptions`. The command keeps references to that object, so it must live until
 * parsing is over.
 */
#pragma once

#include <string>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "app/launch.h"
#include "engine/core/parse.h"
#include "engine/core/unicode.h"

namespace cindervale::app {

/// The options that the game and the playtest driver share.
inline void AddLaunchOptions(CLI::App& command, LaunchOptions& options) {
  const auto readSize = [&options](const std::string& text) {
    constexpr int Smallest = 90;
    constexpr int Largest = 8192;
    const auto sides = Split(text, 'x');
    // Anything but two parts counts as no number and ends in the same error as a side out of
    // range: "540x960" is taken, while "540" and "80x960" are refused.
    const auto side = [&](int index) {
      const auto value = sides.size() == 2 ? ParseInt(sides[index]) : std::nullopt;
      if (!value || *value < Smallest || *value > Largest) {
        throw CLI::ValidationError("--size", "expected WxH, each from 90 to 8192");
      }
      return *value;
    };
    options.width = side(0);
    options.height = side(1);
  };

  // An empty name, as an unset shell variable gives, would otherwise stand for the player's own folder.
  const auto refuseEmpty = [](const std::string& folder) {
    return folder.empty() ? std::string("expected a folder, not an empty name") : std::string();
  };
  // CLI11 takes an empty answer from a validator as a pass and any other text as the error to
  // show.
  const CLI::Validator named(refuseEmpty, "");
  command.add_option("--data-dir", options.dataFolder, "Where the save and the preferences live")
      ->check(named)
      ->type_name("DIR");
  command.add_option("--config", options.configFolder, "Configuration assets that override the shipped ones")
      ->check(CLI::Validator(CLI::ExistingDirectory).description(""))
      ->type_name("DIR");
  command.add_option_function<std::string>("--size", readSize, "The size in pixels (540x960)")->type_name("WxH");
}

}  // namespace cindervale::app
