#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// The page numbers that the publisher's spending and charge records carry, in the order they were sent.
struct SentPages {
    SentPages() {
        token = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) {
            for (const auto& [method, sent] : {std::pair("setChargePath(", &charges), {"setConsumePath(", &spendings}})
                if (const size_t at = line.find(method); at != std::string_view::npos)
                    sent->push_back(std::stoi(std::string(line.substr(at + std::string_view(method).size()))));
        });
    }
    ~SentPages() { engine::Log::RemoveListener(token); }
    SentPages(const SentPages&) = delete;
    SentPages& operator=(const SentPages&) = delete;

    std::vector<int> charges;
    std::vector<int> spendings;
    int token = 0;
};

}  // namespace test
