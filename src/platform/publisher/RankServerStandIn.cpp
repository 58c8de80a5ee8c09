/*
 * Answers rank requests inside the process. StandInWeb queues a request whose address starts with
 * kAddress; a later Poll decodes its form, lets RankServerStandIn pick the route, and finishes the
 * response with the reply's status and JSON. Uploads change _players and _playerOrder, which must
 * hold the same uids, and are saved at once. List requests sort a fresh copy of rivals and
 * players.
 */
#include "platform/publisher/RankServerStandIn.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Resources.h"
#include "engine/services/Preferences.h"

namespace platform {
namespace {

using engine::Json;

constexpr const char* kRankBoardKey = "Publisher.RankBoard";
constexpr const char* kRankNicknameKey = "Publisher.Nickname";
constexpr std::string_view kRankUploadPath = "/ranks/setRanks";
constexpr std::string_view kRankListPath = "/ranks/getR";

// The first field of that name wins, and a missing field reads the same as an empty one.
std::string FieldOf(const engine::WebFields& form, std::string_view name) {
    for (const auto& [key, value] : form) {
        if (key == name) return value;
    }
    return {};
}

// The whole text must parse as a finite number, so "12x", "inf" and an empty text give nothing.
// Fractions are cut toward zero and large values clamped before the cast: "12.9" gives 12 and
// "1e10" gives 2147483647.
std::optional<long long> WholeNumber(const std::string& text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    constexpr double kLimit = 2147483647.0;
    return static_cast<long long>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

bool IsUid(const std::string& text) {
    return !text.empty() && text.size() <= 19 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

Json EntryJson(const RankServerStandIn::Entry& entry, size_t rank) {
    return Json::Object{{"uid", entry.uid},
                        {"nickname", entry.nickname},
                        {"score", entry.score},
                        {"rank", static_cast<long long>(rank)}};
}

RankServerStandIn::Reply Refuse(int status, std::string_view reason) {
    return {status, Json(Json::Object{{"error", std::string(reason)}}).Dump()};
}

// The fallback takes the first four digits of the uid, so 123456 becomes Scout1234.
std::string PlayerNickname(const std::string& uid) {
    constexpr size_t kDigits = 4;
    std::string name = engine::Preferences::Get().GetString(kRankNicknameKey, "Scout" + uid.substr(0, kDigits));
    std::erase(name, '\\');
    return name;
}

}  // namespace

RankServerStandIn::RankServerStandIn() {
    if (const auto rivals = engine::Resources::Load<engine::TextAsset>("SDK/Ranks")) {
        const Json authored = Json::Parse(rivals->Text());
        for (const Json& rival : authored.At("rivals").Items()) {
            _rivals.push_back(
                {rival.At("uid").AsString(), rival.At("nickname").AsString(), rival.At("score").AsInt64()});
        }
    }
    const std::optional<Json> stored = Json::TryParse(engine::Preferences::Get().GetString(kRankBoardKey, "[]"));
    if (!stored || !stored->IsArray()) {
        engine::Log::Error("Publisher: the rank board could not be read and starts empty");
        return;
    }
    for (const Json& player : stored->Items()) {
        const Json* uid = player.Find("uid");
        const Json* score = player.Find("score");
        if (!uid || !uid->IsString() || !score || !score->IsInteger()) continue;
        // The nickname stays empty here because GetRanks fills it in from the preferences for each
        // answer.
        _players[uid->AsString()] = {uid->AsString(), {}, score->AsInt64()};
        _playerOrder.push_back(uid->AsString());
    }
}

RankServerStandIn::Reply RankServerStandIn::Handle(std::string_view path, const engine::WebFields& form) {
    const std::string_view route = path.substr(0, path.find('?'));
    if (route == kRankUploadPath) return SetRanks(form);
    if (route == kRankListPath) return GetRanks(form);
    return Refuse(404, "no such path");
}

// Checks its fields before it touches the board, so a refused upload changes nothing. An accepted
// score replaces the former one even when it is lower, and a negative one is kept as 0.
RankServerStandIn::Reply RankServerStandIn::SetRanks(const engine::WebFields& form) {
    const std::string uid = FieldOf(form, "guid");
    const std::optional<long long> score = WholeNumber(FieldOf(form, "score"));
    if (!IsUid(uid)) return Refuse(400, "guid must be a decimal account id");
    if (!score) return Refuse(400, "score must be a number");
    if (FieldOf(form, "rank_type") != "PVP") return Refuse(400, "unknown rank_type");
    // This must come before the subscript below, which inserts the uid and would make every player
    // look known.
    if (!_players.contains(uid)) _playerOrder.push_back(uid);
    Entry& player = _players[uid];
    player.uid = uid;
    player.score = std::max(0LL, *score);
    Store();
    engine::Log::Error("Publisher: rank score of {} is {}", uid, player.score);
    const Json data = Json::Object{{"score", player.score}, {"score_ext", 0}};
    return {200, Json(Json::Object{{"data", data}}).Dump()};
}

RankServerStandIn::Reply RankServerStandIn::GetRanks(const engine::WebFields& form) const {
    const std::string uid = FieldOf(form, "guid");
    std::vector<Entry> board = Board();
    for (Entry& entry : board) {
        if (_players.contains(entry.uid)) entry.nickname = PlayerNickname(entry.uid);
    }
    // A uid that is not on the board gets the index past the end; a list is still sent, but
    // without myRank.
    const auto mine = std::ranges::find(board, uid, &Entry::uid);
    const size_t myIndex = mine == board.end() ? board.size() : static_cast<size_t>(mine - board.begin());

    Json list = Json::Array{};
    const auto add = [&](size_t index) { list.Append(EntryJson(board[index], index + 1)); };
    if (myIndex < kFullBoard || board.size() <= kFullBoard) {
        for (size_t i = 0; i < std::min(board.size(), kFullBoard); ++i) add(i);
    } else {
        for (size_t i = 0; i < kTopRows; ++i) add(i);
        // Fifty around the player, who is not the last of them.
        const size_t last = std::min(board.size(), myIndex + kAroundRows / 2);
        // With 300 entries and the player at index 120, last is 145 and first is 95, so ranks 96
        // to 145 follow the top 50. Near the end the window slides back to stay full: index 290
        // gives indices 250 to 299. The inner min keeps the unsigned subtraction from wrapping.
        const size_t first = std::max(kTopRows, last - std::min(last, kAroundRows));
        for (size_t i = first; i < last; ++i) add(i);
    }
    Json answer = Json::Object{{"data", std::move(list)}};
    if (mine != board.end()) {
        answer.Set("myRank", EntryJson(*mine, myIndex + 1));
    }
    return {200, answer.Dump()};
}

// Rivals go in first, then players by first upload, so the stable sort puts a rival ahead of a
// player with the same score.
std::vector<RankServerStandIn::Entry> RankServerStandIn::Board() const {
    std::vector<Entry> board = _rivals;
    for (const std::string& uid : _playerOrder) board.push_back(_players.at(uid));
    std::ranges::stable_sort(board, std::greater<>(), &Entry::score);
    return board;
}

void RankServerStandIn::Store() const {
    Json players = Json::Array{};
    // Written in upload order, not in the map's order by uid, so that ties fall the same way after
    // a restart.
    for (const std::string& uid : _playerOrder) {
        players.Append(Json::Object{{"uid", uid}, {"score", _players.at(uid).score}});
    }
    engine::Preferences::Get().SetString(kRankBoardKey, players.Dump());
    engine::Preferences::Get().Save();
}

StandInWeb::StandInWeb(std::unique_ptr<engine::Web> network) : _network(std::move(network)) {}

void StandInWeb::Start(const engine::WebQuery& query, std::weak_ptr<engine::WebResponse> response) {
    if (!query.url.starts_with(RankServerStandIn::kAddress)) {
        _network->Start(query, std::move(response));
        return;
    }
    _waiting.emplace_back(query, std::move(response));
}

// The queue is emptied before the loop, so a request started while answers go out joins the next
// round and does not disturb the iteration.
void StandInWeb::Poll() {
    _network->Poll();
    // Answers wait for a later frame, so that none arrives in the frame of its request.
    for (auto waiting = std::exchange(_waiting, {}); auto& [query, weak] : waiting) {
        const std::shared_ptr<engine::WebResponse> response = weak.lock();
        if (!response || response->done) continue;
        // Reachability is asked when answering, so a queued request fails if the network has gone
        // by then.
        if (!_network->IsReachable()) {
            response->Fail("Could not resolve host");
            continue;
        }
        if (!_ranks) _ranks = std::make_unique<RankServerStandIn>();
        const auto reply = _ranks->Handle(query.url.substr(RankServerStandIn::kAddress.size()), DecodeForm(query.body));
        response->body = reply.body;
        response->Finish(reply.status);
    }
}

// Splits before decoding, so an encoded & or = stays part of its value. Only the first =
// separates: "a=b=c" gives a and "b=c", and "a" alone gets an empty value.
engine::WebFields DecodeForm(std::string_view body) {
    engine::WebFields fields;
    for (const std::string& pair : engine::text::Split(body, '&', engine::text::SplitOptions::RemoveEmpty)) {
        const size_t equals = pair.find('=');
        fields.emplace_back(
            engine::text::UrlDecode(pair.substr(0, equals)),
            equals == std::string::npos ? std::string() : engine::text::UrlDecode(pair.substr(equals + 1)));
    }
    return fields;
}

}  // namespace platform
