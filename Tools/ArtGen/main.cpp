#include "Tools/ArtGen/ContactSheet.h"
#include "Tools/ArtGen/Output/Resource.h"
#include "Tools/ArtGen/Package.h"

#include <algorithm>
#include <iostream>
#include <span>

using namespace artgen;

namespace {

constexpr auto kUsage = R"(usage: zozi-artgen RECIPES render FOLDER [PREFIX...]   bring the folder up to date
       zozi-artgen RECIPES sheet FILE.png [PREFIX...]  draw a contact sheet
       zozi-artgen RECIPES list [PREFIX...]            name each file and the line that makes it
With prefixes, only the resources whose name or recipe file starts with one of them are taken.
)";

std::vector<Statement> select(const std::string& folder, std::span<const std::string> prefixes) {
    auto resources = loadRecipes(folder);
    std::erase_if(resources, [&](const Statement& resource) {
        return !prefixes.empty() && std::ranges::none_of(prefixes, [&](const std::string& prefix) {
            return resource.text(0).starts_with(prefix) || resource.place.starts_with(prefix);
        });
    });
    if (resources.empty()) throw std::runtime_error("no recipe matches");
    return resources;
}

int renderPackage(const std::vector<Statement>& resources, const std::string& folder) {
    const auto outcome = Package(folder).update(resources);
    for (const auto& error : outcome.errors) std::cerr << error << '\n';
    std::cout << "Rendered " << outcome.rendered << " of " << resources.size() << " resources\n";
    return outcome.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run(std::span<const std::string> arguments) {
    const std::string command = arguments.size() > 1 ? arguments[1] : "";
    if (command == "render" && arguments.size() > 2) {
        return renderPackage(select(arguments[0], arguments.subspan(3)), arguments[2]);
    }
    if (command == "sheet" && arguments.size() > 2) {
        writeFile(arguments[2], drawContactSheet(select(arguments[0], arguments.subspan(3))).toPng());
        return EXIT_SUCCESS;
    }
    if (command == "list") {
        for (const auto& resource : select(arguments[0], arguments.subspan(2))) {
            for (const auto& name : fileNames(resource)) std::cout << name << '\t' << resource.place << '\n';
        }
        return EXIT_SUCCESS;
    }
    std::cerr << kUsage;
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
