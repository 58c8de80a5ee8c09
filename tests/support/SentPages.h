#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace test {

/// The page numbers that the publisher's spending and charge records carry, in the order they were sent.
struct SentPages {
    SentPages() {
        // Whatever was logging goes on: a line that names no page fails the test, and throws nothing into it.
        token = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) {
            for (const auto& [method, sent] :
                 {std::pair("setChargePath(", &charges), {"setConsumePath(", &spendings}}) {
                const size_t at = line.find(method);
                if (at == std::string_view::npos) continue;
                const std::string_view page = line.substr(at + std::string_view(method).size());
                int number = 0;
                if (std::from_chars(page.data(), page.data() + page.size(), number).ec == std::errc{}) {
                    sent->push_back(number);
                } else {
                    ADD_FAILURE() << "A record names no page: " << line;
                }
            }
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
