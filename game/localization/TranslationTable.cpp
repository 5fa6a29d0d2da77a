/*
 * Reads translations from CSV into a table that is looked up by key and language. Load reads the
 * whole file and hands the text to Parse, which works in stages: libcsv splits it into records
 * through two callbacks, the header maps columns to languages, then each row is checked and
 * stored. The first broken rule ends the parse with a message and no table. Find then turns the
 * language name into an index and the key into a row number.
 */
#include "game/localization/TranslationTable.h"

#include <csv.h>

#include <fstream>
#include <iterator>
#include <utility>

#include "engine/text/Utf8.h"

namespace game {

namespace {

// Rows as libcsv hands them over, each with the line it begins on.
struct Record {
    // Stays 0 until Parse sees the first line of the row that is not blank.
    size_t line = 0;
    std::vector<std::string> cells;
};

// Shared by Parse and the two callbacks through libcsv's user pointer: Parse sets the line, OnCell
// adds cells to `current`, and OnRowEnd moves the finished row into `records`.
struct Collector {
    std::vector<Record> records;
    Record current;
    bool atRecordStart = true;
};

void OnCell(void* data, size_t size, void* collector) {
    auto& c = *static_cast<Collector*>(collector);
    // An empty cell may come with no buffer at all.
    c.current.cells.emplace_back(size == 0 ? "" : static_cast<const char*>(data), size);
}

void OnRowEnd(int, void* collector) {
    auto& c = *static_cast<Collector*>(collector);
    c.records.push_back(std::move(c.current));
    // A moved-from record has no guaranteed content, so it is replaced to start the next row
    // without cells.
    c.current = {};
    c.atRecordStart = true;
}

bool IsBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// The match is exact and case-sensitive: "Arabic" gives 1, "arabic" gives nothing.
std::optional<size_t> TranslationTable::LanguageIndex(std::string_view name) {
    for (size_t i = 0; i < kLanguageCount; ++i)
        if (kLanguageNames[i] == name) return i;
    return std::nullopt;
}

std::optional<TranslationTable> TranslationTable::Load(const std::filesystem::path& path,
                                                       std::string& error) {
    // Binary mode keeps the bytes as they are on disk, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot read the file";
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    return Parse(text, path.string(), error);
}

std::optional<TranslationTable> TranslationTable::Parse(std::string_view csv,
                                                        const std::string& fileName,
                                                        std::string& error) {
    // Writes the message and returns nullopt, so a caller can refuse in a single return statement.
    auto refuse = [&](size_t line, const std::string& reason) {
        error = fileName + ": line " + std::to_string(line) + ": " + reason;
        return std::nullopt;
    };

    // Spreadsheets save UTF-8 with a byte order mark in front.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (csv.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        csv.remove_prefix(kByteOrderMark.size());

    // Fed one line at a time, so each row knows the line it begins on; quoted cells may
    // still run over several lines.
    csv_parser parser;
    // CSV_STRICT turns misplaced quotes into errors; CSV_STRICT_FINI makes csv_fini fail when the
    // text ends inside a quoted cell.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) return refuse(1, "out of memory");
    Collector collector;
    size_t line = 1;
    for (size_t begin = 0; begin < csv.size(); ++line) {
        const size_t newline = csv.find('\n', begin);
        const size_t end = newline == std::string_view::npos ? csv.size() : newline + 1;
        const std::string_view chunk = csv.substr(begin, end - begin);
        if (collector.atRecordStart && !IsBlank(chunk)) {
            collector.current.line = line;
            collector.atRecordStart = false;
        }
        // csv_parse returns the number of bytes it consumed; fewer than given means it stopped at
        // an error. The parser keeps its state between calls, which lets a quoted cell continue in
        // the next chunk.
        if (csv_parse(&parser, chunk.data(), chunk.size(), OnCell, OnRowEnd, &collector) !=
            chunk.size()) {
            csv_free(&parser);
            return refuse(line,
                          "a quote out of place (a quoted cell is \"...\", a quote inside "
                          "it is written \"\")");
        }
        begin = end;
    }
    // This also delivers a last row that has no newline after it, so the records are complete only
    // after this call.
    const bool closed = csv_fini(&parser, OnCell, OnRowEnd, &collector) == 0;
    csv_free(&parser);
    // OnRowEnd has not run for the open row, so `current` still holds the line it began on.
    if (!closed) return refuse(collector.current.line, "a quoted cell is never closed");

    const std::vector<Record>& records = collector.records;
    for (const Record& record : records)
        for (const std::string& cell : record.cells)
            if (!engine::IsWellFormedUtf8(cell)) return refuse(record.line, "not valid UTF-8");
    if (records.empty()) return refuse(1, "no header row");

    // The header: which column holds the key and which holds each language.
    const Record& header = records.front();
    std::optional<size_t> keyColumn;
    std::array<std::optional<size_t>, kLanguageCount> columnOf;
    for (size_t column = 0; column < header.cells.size(); ++column) {
        const std::string& name = header.cells[column];
        // Points at the entry this column fills, so the key and the languages share one check for
        // duplicates.
        std::optional<size_t>* slot = nullptr;
        if (name == "key")
            slot = &keyColumn;
        else if (auto language = LanguageIndex(name))
            slot = &columnOf[*language];
        else
            return refuse(header.line, "column " + Quoted(name) + " is neither key nor a language");
        if (*slot) return refuse(header.line, "column " + Quoted(name) + " appears twice");
        *slot = column;
    }
    if (!keyColumn) return refuse(header.line, "no key column");
    std::string missing;
    for (size_t i = 0; i < kLanguageCount; ++i)
        if (!columnOf[i]) missing += (missing.empty() ? "" : ", ") + std::string(kLanguageNames[i]);
    if (!missing.empty()) return refuse(header.line, "no column for " + missing);

    TranslationTable table;
    std::map<std::string, size_t, std::less<>> lineOfKey;
    for (size_t r = 1; r < records.size(); ++r) {
        const Record& record = records[r];
        // Must come before any cell is read: the column numbers come from the header, and a
        // shorter row would be indexed past its end.
        if (record.cells.size() != header.cells.size())
            return refuse(record.line, std::to_string(record.cells.size()) + " cells, expected " +
                                           std::to_string(header.cells.size()));
        Row row;
        row.Key = record.cells[*keyColumn];
        if (row.Key.empty()) return refuse(record.line, "empty key");
        if (auto earlier = lineOfKey.find(row.Key); earlier != lineOfKey.end())
            return refuse(record.line, "key " + Quoted(row.Key) + " is already on line " +
                                           std::to_string(earlier->second));
        for (size_t i = 0; i < kLanguageCount; ++i) {
            row.Texts[i] = record.cells[*columnOf[i]];
            if (row.Texts[i].empty())
                return refuse(record.line, "key " + Quoted(row.Key) + " has no text in " +
                                               std::string(kLanguageNames[i]));
        }
        // Both maps copy the key before the row is moved away. rows.size() is read before the
        // push, so it is the index this row will get: 0 for the first row after the header.
        lineOfKey.emplace(row.Key, record.line);
        table.rowOfKey.emplace(row.Key, table.rows.size());
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::optional<std::string_view> TranslationTable::Find(std::string_view key,
                                                       std::string_view language,
                                                       std::string& error) const {
    const std::optional<size_t> index = LanguageIndex(language);
    if (!index) {
        error = "Language not found: " + std::string(language);
        return std::nullopt;
    }
    const auto row = rowOfKey.find(key);
    if (row == rowOfKey.end()) {
        error = "Translation not found: " + std::string(key);
        return std::nullopt;
    }
    // The view points into this table's own string, so it must not outlive the table. `error` is
    // left untouched on success.
    return rows[row->second].Texts[*index];
}

}  // namespace game
