#include <iostream>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "cli/commands.h"

namespace orv::cli {

void addHelpCommand(CLI::App& app) {
    auto topic = std::make_shared<std::string>();
    CLI::App& help =
        addSubcommand(app, "help", "[SUBCOMMAND]",
                      "Print the help of the program or of one subcommand", [&app, topic] {
                          if (topic->empty()) {
                              // app.help() would describe the chosen
                              // subcommand, which is this one.
                              std::cout << app.get_formatter()->make_help(
                                  &app, app.get_name(), CLI::AppFormatMode::Normal);
                              return 0;
                          }
                          const CLI::App* command = nullptr;
                          try {
                              command = app.get_subcommand(*topic);
                          } catch (const CLI::OptionNotFound&) {
                              failUsage("no subcommand '" + *topic + "'");
                          }
                          std::cout << command->help(app.get_name());
                          return 0;
                      });
    help.add_option("SUBCOMMAND", *topic, "The subcommand to describe");
}

}  // namespace orv::cli
