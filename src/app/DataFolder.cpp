/*
 * Makes the folder before the log and the store open their files in it.
 */
#include "app/DataFolder.h"

namespace {

std::filesystem::path Made(const std::filesystem::path& folder) {
    // Taking the error here keeps a folder that cannot be made from throwing.
    std::error_code reportedByTheStore;
    std::filesystem::create_directories(folder, reportedByTheStore);
    return std::filesystem::absolute(folder);
}

}  // namespace

// `path` is declared before the log and the store, so the folder exists when they are constructed.
DataFolder::DataFolder(const std::filesystem::path& folder) : path(Made(folder)) {}
