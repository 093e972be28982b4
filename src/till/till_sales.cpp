#include "till/till_sales.h"

#include "numbers/format_text.h"
#include "till/csv_table.h"
#include "till/import_error.h"
#include "till/index_xml.h"
#include "till/till_texts.h"
#include "till/timestamps.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

namespace kontaro::till {

using model::DayNumber;
using numbers::FormatText;

namespace {

constexpr std::string_view kIndexFile = "index.xml";
constexpr std::string_view kTransactions = "transactions.csv";
constexpr std::string_view kLines = "lines.csv";
constexpr std::string_view kLinesVat = "lines_vat.csv";
constexpr std::string_view kClosings = "cashpointclosing.csv";
constexpr Decimal kCent{Decimal::kScale / 100};
constexpr Decimal kOne{Decimal::kScale};

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using KeyMap = std::unordered_map<std::string, int, StringHash, std::equal_to<>>;

enum class Category : uint8_t { Sale, Discount, Deposit, Voucher, Tip, Agency, Other };

Category CategoryOf(std::string_view type)
{
    if (type == "Umsatz")
        return Category::Sale;
    if (type == "Rabatt" || type == "Aufschlag")
        return Category::Discount;
    if (type == "Pfand" || type == "PfandRueckzahlung")
        return Category::Deposit;
    if (type.find("gutschein") != std::string_view::npos)
        return Category::Voucher;
    if (type.rfind("Trinkgeld", 0) == 0)
        return Category::Tip;
    return Category::Other;
}

// What the summing needs of a receipt; its till and BON_ID, wanted for messages
// only, are found through its key.
struct Receipt {
    DayNumber day = 0;
    int line = 0; // of its record, for messages
    bool beleg = false;
    bool storno = false;
    bool hasTotal = false;
    Decimal total;
};

// The sums of a receipt's lines, checked against its total. Kept apart from the
// receipt: lines read in receipt order need them for one receipt at a time only.
struct LineSums {
    int lineCount = 0;
    bool dropFlagged = false;
    Decimal linesGross;
    Decimal flaggedGross;
};

// What the summing needs of a line: a year of a busy business has hundreds of
// thousands of them, so they are kept small.
struct LineRecord {
    uint32_t receipt = 0;
    int32_t article = -1;
    uint32_t position = 0; // POS_ZEILE as written: offset into the reader's pool of them
    uint16_t positionLength = 0;
    Category category = Category::Other;
    bool flagged : 1 = false;
    bool hasVat : 1 = false;
    Decimal quantity;
    Decimal gross; // the sum of the line's VAT rows; until the first, the gross its price gives
};

std::string_view BaseName(std::string_view url)
{
    const size_t slash = url.find_last_of("/\\");
    return slash == std::string_view::npos ? url : url.substr(slash + 1);
}

bool SameText(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// A table by its file name or its logical name; nothing when an optional table is missing.
std::optional<CsvTable> OpenTable(const ExportFiles& files, const std::vector<TableDialect>& tables,
                                  std::string_view file, std::string_view logical, bool required)
{
    const TableDialect* dialect = nullptr;
    for (const TableDialect& table : tables)
        if (SameText(BaseName(table.url), file) || table.name == logical)
            dialect = &table;
    if (dialect == nullptr) {
        if (required)
            throw ImportError(FormatText(files.Read(file) ? texts::kTableNotDeclared : texts::kTableMissing, {file}));
        return std::nullopt;
    }
    const std::string* bytes = files.Read(dialect->url);
    if (bytes == nullptr) {
        if (required)
            throw ImportError(FormatText(texts::kTableMissing, {dialect->url}));
        return std::nullopt;
    }
    return CsvTable(std::string(BaseName(dialect->url)), *bytes, *dialect);
}

// The columns that identify a closing, and with BON_ID a receipt, in every table
// of closings, receipts and lines.
struct ReceiptKey {
    int till, closing, number, id;
    explicit ReceiptKey(const CsvTable& table, bool withId = true)
        : till(table.Require("Z_KASSE_ID")),
          closing(table.Require("Z_ERSTELLUNG")),
          number(table.Require("Z_NR")),
          id(withId ? table.Require("BON_ID") : -1)
    {}
    // The closing's key as the fields are written: joins compare the raw texts.
    void BuildClosing(const CsvTable& table, std::string& key) const
    {
        key.assign(table.Field(till));
        key += '\x1f';
        key += table.Field(closing);
        key += '\x1f';
        key += table.Field(number);
    }
    // Whether `stored`, a key as BuildClosing writes it, is the current record's closing.
    bool MatchesClosing(const CsvTable& table, std::string_view stored) const
    {
        for (const int column : {till, closing}) {
            const std::string_view field = table.Field(column);
            if (stored.size() <= field.size() || !stored.starts_with(field) || stored[field.size()] != '\x1f')
                return false;
            stored.remove_prefix(field.size() + 1);
        }
        return stored == table.Field(number);
    }
};

// The closings the receipts belong to, numbered in the order met. Neighbouring
// rows mostly share theirs, so the one found last is compared first.
class ClosingIndex {
public:
    // The number of the current record's closing, or -1 when it is new; `key` then holds its key.
    int Find(const CsvTable& table, const ReceiptKey& columns, std::string& key)
    {
        if (last_ >= 0 && columns.MatchesClosing(table, keys_[static_cast<size_t>(last_)]))
            return last_;
        columns.BuildClosing(table, key);
        const auto found = numbers_.find(key);
        if (found == numbers_.end())
            return -1;
        return last_ = found->second;
    }

    int Add(const std::string& key)
    {
        last_ = static_cast<int>(keys_.size());
        keys_.push_back(key);
        numbers_.emplace(key, last_);
        return last_;
    }

private:
    std::vector<std::string> keys_;
    KeyMap numbers_;
    int last_ = -1;
};

// A receipt's key: the number of its closing in four bytes, highest first (so
// that receipts listed closing by closing stay in ascending order), then BON_ID as written.
constexpr size_t kClosingBytes = 4;

void BuildReceiptKey(int closing, std::string_view id, std::string& key)
{
    const auto number = static_cast<uint32_t>(closing);
    key.clear();
    for (int shift = 24; shift >= 0; shift -= 8)
        key += static_cast<char>((number >> shift) & 0xFF);
    key += id;
}

int ClosingOfKey(std::string_view key)
{
    uint32_t number = 0;
    for (size_t i = 0; i < kClosingBytes; ++i)
        number = number << 8 | static_cast<unsigned char>(key[i]);
    return static_cast<int>(number);
}

// The receipts by their key. Exports mostly list their receipts in ascending order
// of the key, shorter keys first (numbers gaining a digit sort after the shorter
// ones): as long as they come so, a duplicate cannot occur and a key is found
// by binary search; the first key out of order puts them all into an
// open-addressing table of their numbers. Lines and VAT rows mostly come in the
// order of their receipts, so the receipt of the row before and the one after it
// are tried first.
class ReceiptIndex {
public:
    // `keyBytes` bounds the bytes of all keys: reserved, the keys are never copied.
    explicit ReceiptIndex(size_t keyBytes = 0, size_t receipts = 0) : expected_(receipts)
    {
        keys_.reserve(keyBytes);
        starts_.reserve(receipts);
    }

    // False when the key is there already.
    bool Add(std::string_view key)
    {
        if (slots_.empty()) {
            if (starts_.empty() || Before(Key(starts_.size() - 1), key)) {
                Store(key);
                return true;
            }
            Resize(expected_ * 2);
        }
        if ((starts_.size() + 1) * 2 > slots_.size())
            Resize(slots_.size() * 2);
        const uint32_t hash = Hash(key);
        size_t slot = hash & mask_;
        for (; slots_[slot].number != 0; slot = (slot + 1) & mask_)
            if (slots_[slot].hash == hash && Key(slots_[slot].number - 1) == key)
                return false;
        Store(key);
        slots_[slot] = {hash, static_cast<uint32_t>(starts_.size())};
        return true;
    }

    // The receipt `near` or the one after it when it has BON_ID `id` in the
    // closing `closing`, or -1. Rows mostly follow their receipts: this spares building their key.
    int FindNear(int closing, std::string_view id, int near) const
    {
        for (const int guess : {near, near + 1}) {
            if (guess < 0 || static_cast<size_t>(guess) >= starts_.size())
                continue;
            const std::string_view key = Key(static_cast<size_t>(guess));
            if (key.size() == kClosingBytes + id.size() && key.ends_with(id) && ClosingOfKey(key) == closing)
                return guess;
        }
        return -1;
    }

    // The receipt's number in the order added, or -1.
    int Find(std::string_view key)
    {
        if (slots_.empty()) {
            size_t low = 0;
            size_t high = starts_.size();
            while (low < high) {
                const size_t middle = low + (high - low) / 2;
                if (Before(Key(middle), key))
                    low = middle + 1;
                else
                    high = middle;
            }
            if (low == starts_.size() || Key(low) != key)
                return -1;
            return static_cast<int>(low);
        }
        const uint32_t hash = Hash(key);
        for (size_t slot = hash & mask_; slots_[slot].number != 0; slot = (slot + 1) & mask_)
            if (slots_[slot].hash == hash && Key(slots_[slot].number - 1) == key)
                return static_cast<int>(slots_[slot].number - 1);
        return -1;
    }

    std::string_view Key(size_t receipt) const
    {
        const size_t end = receipt + 1 < starts_.size() ? starts_[receipt + 1] : keys_.size();
        return std::string_view(keys_).substr(starts_[receipt], end - starts_[receipt]);
    }

private:
    struct Slot {
        uint32_t hash = 0;
        uint32_t number = 0; // receipt number + 1; 0: empty
    };

    static bool Before(std::string_view a, std::string_view b)
    {
        return a.size() < b.size() || (a.size() == b.size() && a < b);
    }

    static uint32_t Hash(std::string_view key) { return static_cast<uint32_t>(std::hash<std::string_view>{}(key)); }

    void Store(std::string_view key)
    {
        starts_.push_back(keys_.size());
        keys_ += key;
    }

    void Resize(size_t wanted)
    {
        size_t size = 16;
        while (size < wanted)
            size *= 2;
        slots_.assign(size, Slot{});
        mask_ = size - 1;
        for (size_t i = 0; i < starts_.size(); ++i) {
            const uint32_t hash = Hash(Key(i));
            size_t slot = hash & mask_;
            while (slots_[slot].number != 0)
                slot = (slot + 1) & mask_;
            slots_[slot] = {hash, static_cast<uint32_t>(i + 1)};
        }
    }

    size_t expected_ = 0;
    std::string keys_;
    std::vector<size_t> starts_; // of each key in keys_
    std::vector<Slot> slots_;    // empty while the keys are in ascending order
    size_t mask_ = 0;
};

// The columns of lines.csv the summing reads.
struct LineColumns {
    ReceiptKey key;
    int position, type, number, quantity, text, flagged, agency, factor, price;
    explicit LineColumns(const CsvTable& table)
        : key(table),
          position(table.Require("POS_ZEILE")),
          type(table.Require("GV_TYP")),
          number(table.Require("ART_NR")),
          quantity(table.Require("MENGE")),
          text(table.Find("ARTIKELTEXT")),
          flagged(table.Find("P_STORNO")),
          agency(table.Find("AGENTUR_ID")),
          factor(table.Find("FAKTOR")),
          price(table.Find("STK_BR"))
    {}
};

// The columns of lines_vat.csv the summing reads.
struct VatColumns {
    ReceiptKey key;
    int position, gross, net, tax;
    explicit VatColumns(const CsvTable& table)
        : key(table),
          position(table.Require("POS_ZEILE")),
          gross(table.Require("POS_BRUTTO")),
          net(table.Find("POS_NETTO")),
          tax(table.Find("POS_UST"))
    {}
};

// A row of lines_vat.csv; its POS_ZEILE is valid until the table moves on.
struct VatRow {
    uint32_t receipt = 0;
    Decimal amount;
    std::string_view position;
};

std::string_view PositionOf(const LineRecord& line, std::string_view positions)
{
    return positions.substr(line.position, line.positionLength);
}

void AddVat(LineRecord& line, Decimal amount)
{
    if (!line.hasVat)
        line.gross = Decimal{};
    line.gross += amount;
    line.hasVat = true;
}

std::map<std::string, DayNumber> ReadClosings(CsvTable& table)
{
    const ReceiptKey key(table, false);
    const int bookingDay = table.Find("Z_BUCHUNGSTAG");
    std::map<std::string, DayNumber> days;
    std::string text;
    while (table.Next()) {
        key.BuildClosing(table, text);
        std::optional<DayNumber> day;
        if (bookingDay >= 0 && !table.Field(bookingDay).empty()) {
            day = DayOfDate(table.Field(bookingDay));
            if (!day)
                table.Fail(bookingDay, texts::kBadDate);
        } else {
            day = LocalDayOfTimestamp(table.Field(key.closing));
            if (!day)
                table.Fail(key.closing, texts::kBadTimestamp);
        }
        days[text] = *day;
    }
    return days;
}

class SalesReader {
    struct Closing {
        std::string till; // UTF-8
        DayNumber businessDay = 0;
    };

public:
    SalesReader(const ExportFiles& files, DayRule rule) : files_(files), rule_(rule) {}

    TillSales Read()
    {
        const std::string* index = files_.Read(kIndexFile);
        if (index == nullptr)
            throw ImportError(FormatText(texts::kNoIndex, {files_.Source()}));
        const std::vector<TableDialect> tables = ParseIndexXml(*index);
        std::optional<CsvTable> transactions = OpenTable(files_, tables, kTransactions, "Bonkopf", true);
        std::optional<CsvTable> lines = OpenTable(files_, tables, kLines, "Bonpos", true);
        std::optional<CsvTable> vat = OpenTable(files_, tables, kLinesVat, "Bonpos_USt", false);
        if (rule_ == DayRule::BusinessDay) {
            if (auto closings = OpenTable(files_, tables, kClosings, "Stamm_Abschluss", false))
                closingDays_ = ReadClosings(*closings);
            else
                result_.notes.emplace_back(texts::kNoteNoClosingTable);
        }
        ReadReceipts(*transactions);
        if (!MergeLines(*lines, vat ? &*vat : nullptr, *transactions)) {
            ResetLineSums();
            lines = OpenTable(files_, tables, kLines, "Bonpos", true);
            if (vat)
                vat = OpenTable(files_, tables, kLinesVat, "Bonpos_USt", false);
            ReadLines(*lines);
            if (vat)
                ReadVat(*vat);
            std::vector<LineSums> sums(receipts_.size());
            for (LineRecord& line : lines_)
                FinishLine(line, vat.has_value(), sums[line.receipt]);
            for (size_t r = 0; r < receipts_.size(); ++r)
                CheckReceipt(*transactions, r, sums[r]);
            for (const LineRecord& line : lines_)
                SumLine(line, sums[line.receipt].dropFlagged);
        }
        if (!vat)
            result_.notes.emplace_back(texts::kNoteNoVatTable);
        if (estimated_ > 0)
            result_.notes.push_back(FormatText(texts::kNoteEstimated, {std::to_string(estimated_)}));
        if (factored_ > 0)
            result_.notes.push_back(FormatText(texts::kNoteFactor, {std::to_string(factored_), factoredArticle_}));
        result_.notes.insert(result_.notes.end(), checkNotes_.begin(), checkNotes_.end());
        FinishDays();
        return std::move(result_);
    }

private:
    // The day of the current record of transactions.csv, of the closing `closing`
    // (new when `newClosing`).
    DayNumber ReceiptDay(const CsvTable& table, const ReceiptKey& key, int end, int closing, bool newClosing)
    {
        if (rule_ == DayRule::ReceiptEnd) {
            if (table.Field(end).empty())
                table.Fail(end, texts::kEmptyField);
            const auto day = LocalDayOfTimestamp(table.Field(end));
            if (!day)
                table.Fail(end, texts::kBadTimestamp);
            return *day;
        }
        if (newClosing) {
            key.BuildClosing(table, scratch_);
            const auto found = closingDays_.find(scratch_);
            std::optional<DayNumber> day;
            if (found != closingDays_.end())
                day = found->second;
            else
                day = LocalDayOfTimestamp(table.Field(key.closing));
            if (!day)
                table.Fail(key.closing, texts::kBadTimestamp);
            closings_.back().businessDay = *day;
        }
        return closings_[static_cast<size_t>(closing)].businessDay;
    }

    void ReadReceipts(CsvTable& table)
    {
        const ReceiptKey key(table);
        const int type = table.Require("BON_TYP");
        const int end = table.Require("BON_ENDE");
        const int total = table.Require("UMS_BRUTTO");
        const int storno = table.Find("BON_STORNO");
        totalColumn_ = total;
        std::set<std::string, std::less<>> tills;
        const size_t records = table.RecordsAtMost();
        receipts_.reserve(records);
        receiptIndex_ = ReceiptIndex(table.Bytes() + records * kClosingBytes, records);
        while (table.Next()) {
            int closing = closingIndex_.Find(table, key, scratch_);
            const bool newClosing = closing < 0;
            if (newClosing) {
                closing = closingIndex_.Add(scratch_);
                closings_.emplace_back();
            }
            Receipt receipt;
            receipt.day = ReceiptDay(table, key, end, closing, newClosing);
            receipt.beleg = table.Field(type) == "Beleg";
            receipt.storno = storno >= 0 && table.Field(storno) == "1";
            const std::optional<Decimal> receiptTotal = table.OptionalNumber(total);
            receipt.hasTotal = receiptTotal.has_value();
            receipt.total = receiptTotal.value_or(Decimal{});
            receipt.line = table.Line();
            if (newClosing) {
                closings_.back().till = table.Utf8(key.till);
                tills.insert(closings_.back().till);
            }
            BuildReceiptKey(closing, table.Field(key.id), scratch_);
            if (!receiptIndex_.Add(scratch_))
                throw ImportError(FormatText(texts::kDuplicateReceipt,
                                             {table.FileName(), std::to_string(table.Line()), table.Utf8(key.id),
                                              closings_[static_cast<size_t>(closing)].till}));
            table.CheckText(key.id);
            if (receipt.beleg)
                ++result_.receipts;
            receipts_.push_back(receipt);
        }
        result_.tills = static_cast<int>(tills.size());
    }

    // The receipt's till and BON_ID, UTF-8, for messages.
    const std::string& ReceiptTill(size_t receipt) const
    {
        return closings_[static_cast<size_t>(ClosingOfKey(receiptIndex_.Key(receipt)))].till;
    }
    std::string ReceiptId(const CsvTable& transactions, size_t receipt) const
    {
        return transactions.Utf8Of(receiptIndex_.Key(receipt).substr(kClosingBytes));
    }

    // The receipt of the current row; `near`, the receipt of the table's row
    // before, is tried first and becomes this one.
    uint32_t ReceiptOf(const CsvTable& table, const ReceiptKey& key, int& near)
    {
        const int closing = closingIndex_.Find(table, key, scratch_);
        int receipt = -1;
        if (closing >= 0) {
            receipt = receiptIndex_.FindNear(closing, table.Field(key.id), near);
            if (receipt < 0) {
                BuildReceiptKey(closing, table.Field(key.id), scratch_);
                receipt = receiptIndex_.Find(scratch_);
            }
        }
        if (receipt < 0)
            throw ImportError(FormatText(texts::kNoReceipt, {table.FileName(), std::to_string(table.Line()),
                                                             table.Utf8(key.id), table.Utf8(key.till)}));
        near = receipt;
        return static_cast<uint32_t>(receipt);
    }

    int ArticleOf(const CsvTable& table, int number, int text)
    {
        std::string_view key = table.Field(number);
        std::string byText;
        if (key.empty() && text >= 0) {
            byText = "\x1f";
            byText += table.Field(text);
            key = byText;
        }
        const auto found = articles_.find(key);
        if (found != articles_.end())
            return found->second;
        const int index = static_cast<int>(result_.articles.size());
        result_.articles.push_back(Article{table.Utf8(number), text >= 0 ? table.Utf8(text) : std::string()});
        articles_.emplace(std::string(key), index);
        return index;
    }

    // The current row of lines.csv, of the receipt `receipt`; its POS_ZEILE goes to `positions`.
    LineRecord ReadLine(const CsvTable& table, const LineColumns& c, uint32_t receipt, std::string& positions)
    {
        LineRecord line;
        line.receipt = receipt;
        const std::string_view pos = table.Field(c.position).substr(0, UINT16_MAX);
        line.position = static_cast<uint32_t>(positions.size());
        line.positionLength = static_cast<uint16_t>(pos.size());
        positions += pos;
        line.quantity = table.Number(c.quantity);
        line.flagged = c.flagged >= 0 && table.Field(c.flagged) == "1";
        line.category = CategoryOf(table.Field(c.type));
        if (line.category == Category::Sale && c.agency >= 0 && !table.Number(c.agency).IsZero())
            line.category = Category::Agency;
        Decimal lineFactor = c.factor >= 0 ? table.Number(c.factor) : kOne;
        if (lineFactor.IsZero())
            lineFactor = kOne;
        const Decimal unitPrice = c.price >= 0 ? table.Number(c.price) : Decimal{};
        line.gross = Divide(Multiply(line.quantity, unitPrice), lineFactor);
        if (line.category == Category::Sale) {
            line.article = ArticleOf(table, c.number, c.text);
            if (lineFactor != kOne && ++factored_ == 1)
                factoredArticle_ = result_.articles[static_cast<size_t>(line.article)].number;
        }
        return line;
    }

    VatRow ReadVatRow(const CsvTable& table, const VatColumns& c, int& near)
    {
        VatRow row;
        row.receipt = ReceiptOf(table, c.key, near);
        std::optional<Decimal> amount = table.OptionalNumber(c.gross);
        // A writer using the net method leaves the gross empty.
        if (!amount && c.net >= 0 && c.tax >= 0)
            amount = table.Number(c.net) + table.Number(c.tax);
        row.amount = amount.value_or(Decimal{});
        row.position = table.Field(c.position);
        return row;
    }

    // Lines and VAT rows in the order of their receipts, as exports mostly list
    // them, are summed receipt by receipt while they are read, without keeping a
    // record per line. False as soon as either table leaves that order: then what
    // was summed is to be reset and the tables read by the general path. Errors
    // come as reading lines.csv, then lines_vat.csv, then checking the receipts would meet them.
    bool MergeLines(CsvTable& lines, CsvTable* vat, const CsvTable& transactions)
    {
        const LineColumns columns(lines);
        std::exception_ptr vatError; // the first, thrown once all lines are read
        std::exception_ptr checkError;
        std::optional<VatColumns> vatColumns;
        if (vat != nullptr) {
            try {
                vatColumns.emplace(*vat);
            } catch (const ImportError&) {
                vatError = std::current_exception();
            }
        }
        bool vatDone = !vatColumns;
        std::optional<VatRow> vatRow; // read and not yet applied
        uint32_t lastVatReceipt = 0;
        int lineNear = -1;
        int vatNear = -1;
        std::vector<LineRecord> receiptLines; // of the receipt being read
        std::string positions;
        size_t checked = 0; // receipts checked
        // The VAT rows up to the receipt `upTo` applied, the lines of the
        // receipt being read finished, the receipts up to `upTo` checked and its lines summed.
        const auto finish = [&](size_t upTo) {
            for (;;) {
                if (!vatRow) {
                    if (vatDone)
                        break;
                    try {
                        if (!vat->Next()) {
                            vatDone = true;
                            break;
                        }
                        vatRow = ReadVatRow(*vat, *vatColumns, vatNear);
                    } catch (const ImportError&) {
                        vatError = std::current_exception();
                        vatDone = true;
                        break;
                    }
                    if (vatRow->receipt < lastVatReceipt)
                        return false;
                    lastVatReceipt = vatRow->receipt;
                }
                if (vatRow->receipt > upTo)
                    break;
                if (!receiptLines.empty() && vatRow->receipt == receiptLines.front().receipt)
                    for (LineRecord& line : receiptLines)
                        if (PositionOf(line, positions) == vatRow->position) {
                            AddVat(line, vatRow->amount);
                            break;
                        }
                vatRow.reset();
            }
            LineSums sums;
            for (LineRecord& line : receiptLines)
                FinishLine(line, vat != nullptr, sums);
            for (; checked <= upTo && checked < receipts_.size(); ++checked) {
                if (checkError)
                    continue;
                LineSums none;
                const bool hasLines = !receiptLines.empty() && checked == receiptLines.front().receipt;
                try {
                    CheckReceipt(transactions, checked, hasLines ? sums : none);
                } catch (const ImportError&) {
                    checkError = std::current_exception();
                }
            }
            for (const LineRecord& line : receiptLines)
                SumLine(line, sums.dropFlagged);
            receiptLines.clear();
            positions.clear();
            return true;
        };
        while (lines.Next()) {
            const uint32_t receipt = ReceiptOf(lines, columns.key, lineNear);
            if (!receiptLines.empty() && receipt != receiptLines.front().receipt) {
                if (receipt < receiptLines.front().receipt || !finish(receiptLines.front().receipt))
                    return false;
            }
            receiptLines.push_back(ReadLine(lines, columns, receipt, positions));
        }
        if (!finish(SIZE_MAX))
            return false;
        if (vatError)
            std::rethrow_exception(vatError);
        if (checkError)
            std::rethrow_exception(checkError);
        return true;
    }

    void ReadLines(CsvTable& table)
    {
        const LineColumns columns(table);
        lines_.reserve(table.RecordsAtMost());
        linesInReceiptOrder_ = true;
        int near = -1;
        while (table.Next()) {
            const uint32_t receipt = ReceiptOf(table, columns.key, near);
            if (!lines_.empty() && receipt < lines_.back().receipt)
                linesInReceiptOrder_ = false;
            lines_.push_back(ReadLine(table, columns, receipt, positions_));
        }
    }

    // The lines of every receipt, whatever order the table has them in.
    void GroupLinesByReceipt()
    {
        firstLine_.assign(receipts_.size() + 1, 0);
        for (const LineRecord& line : lines_)
            ++firstLine_[line.receipt + 1];
        for (size_t r = 1; r < firstLine_.size(); ++r)
            firstLine_[r] += firstLine_[r - 1];
        // Lines in the order of their receipts are grouped already.
        if (linesInReceiptOrder_)
            return;
        std::vector<uint32_t> next(firstLine_.begin(), firstLine_.end() - 1);
        lineOrder_.resize(lines_.size());
        for (size_t i = 0; i < lines_.size(); ++i)
            lineOrder_[next[lines_[i].receipt]++] = static_cast<uint32_t>(i);
    }

    void ReadVat(CsvTable& table)
    {
        const VatColumns columns(table);
        GroupLinesByReceipt();
        int near = -1;
        while (table.Next()) {
            const VatRow row = ReadVatRow(table, columns, near);
            for (size_t i = firstLine_[row.receipt]; i < firstLine_[row.receipt + 1]; ++i) {
                LineRecord& line = lines_[linesInReceiptOrder_ ? i : lineOrder_[i]];
                if (PositionOf(line, positions_) == row.position) {
                    AddVat(line, row.amount);
                    break;
                }
            }
        }
    }

    // The gross of a line without a VAT row counted, its sign, its receipt's sums.
    void FinishLine(LineRecord& line, bool withVat, LineSums& sums)
    {
        if (!line.hasVat && withVat)
            ++estimated_;
        // The sign of a return may stand on the price instead of the quantity.
        if (line.category == Category::Sale && line.quantity > Decimal{} && line.gross < Decimal{})
            line.quantity = -line.quantity;
        sums.linesGross += line.gross;
        ++sums.lineCount;
        if (line.flagged)
            sums.flaggedGross += line.gross;
    }

    // What the line-reading paths summed, for reading the lines anew.
    void ResetLineSums()
    {
        estimated_ = 0;
        factored_ = 0;
        factoredArticle_.clear();
        checkNotes_.clear();
        days_.clear();
        slots_.clear();
        day_ = nullptr;
        daySlots_ = nullptr;
    }

    // Checks the receipt's lines against its total once they are all finished:
    // notes for what is plausible, an error for what is not.
    void CheckReceipt(const CsvTable& transactions, size_t r, LineSums& sums)
    {
        const Receipt& receipt = receipts_[r];
        if (!receipt.beleg)
            return;
        if (receipt.storno && sums.linesGross > Decimal{})
            checkNotes_.push_back(FormatText(texts::kNoteStornoPositive, {ReceiptId(transactions, r), ReceiptTill(r)}));
        if (!receipt.hasTotal || sums.linesGross == receipt.total)
            return;
        const Decimal difference = sums.linesGross - receipt.total;
        const Decimal tolerance{kCent.units * std::max(1, sums.lineCount)};
        if (-tolerance <= difference && difference <= tolerance) {
            checkNotes_.push_back(FormatText(texts::kNoteRounding, {ReceiptId(transactions, r), ReceiptTill(r),
                                                                    DecimalText(sums.linesGross, 2, ','),
                                                                    DecimalText(receipt.total, 2, ',')}));
            return;
        }
        // A vendor that flags the voided line without booking its counter-line.
        if (!sums.flaggedGross.IsZero() && sums.linesGross - sums.flaggedGross == receipt.total) {
            sums.dropFlagged = true;
            checkNotes_.push_back(FormatText(texts::kNoteFlaggedVoids, {ReceiptId(transactions, r), ReceiptTill(r)}));
            return;
        }
        throw ImportError(FormatText(texts::kReceiptMismatch,
                                     {transactions.FileName(), std::to_string(receipt.line),
                                      std::to_string(totalColumn_ + 1), ReceiptId(transactions, r), ReceiptTill(r),
                                      DecimalText(receipt.total, 2, ','), DecimalText(sums.linesGross, 2, ',')}));
    }

    // Adds a line of a checked receipt to its day.
    void SumLine(const LineRecord& line, bool dropFlagged)
    {
        const Receipt& receipt = receipts_[line.receipt];
        if (day_ == nullptr || day_->day != receipt.day) {
            day_ = &days_[receipt.day];
            day_->day = receipt.day;
            daySlots_ = &slots_[receipt.day];
        }
        DaySales* day = day_;
        if (!receipt.beleg) {
            day->excluded.orders += line.gross;
            return;
        }
        if (line.flagged && dropFlagged)
            return;
        switch (line.category) {
        case Category::Sale: {
            // Articles are still being found while lines are summed as they are read.
            if (daySlots_->size() <= static_cast<size_t>(line.article))
                daySlots_->resize(result_.articles.size(), -1);
            int& slot = (*daySlots_)[static_cast<size_t>(line.article)];
            if (slot < 0) {
                slot = static_cast<int>(day->sales.size());
                day->sales.push_back(ArticleSales{line.article, {}, {}});
            }
            ArticleSales& sales = day->sales[static_cast<size_t>(slot)];
            sales.quantity += line.quantity;
            sales.gross += line.gross;
            break;
        }
        case Category::Discount:
            day->excluded.discounts += line.gross;
            break;
        case Category::Deposit:
            day->excluded.deposits += line.gross;
            break;
        case Category::Voucher:
            day->excluded.vouchers += line.gross;
            break;
        case Category::Tip:
            day->excluded.tips += line.gross;
            break;
        case Category::Agency:
            day->excluded.agency += line.gross;
            break;
        case Category::Other:
            day->excluded.other += line.gross;
            break;
        }
    }

    void FinishDays()
    {
        const auto& articles = result_.articles;
        for (auto& [date, sales] : days_) {
            std::sort(sales.sales.begin(), sales.sales.end(), [&](const ArticleSales& a, const ArticleSales& b) {
                return ArticleOrder(articles[static_cast<size_t>(a.article)], articles[static_cast<size_t>(b.article)]);
            });
            result_.days.push_back(std::move(sales));
        }
    }

    const ExportFiles& files_;
    DayRule rule_;
    TillSales result_;
    std::map<std::string, DayNumber> closingDays_; // by closing key, from cashpointclosing.csv
    ClosingIndex closingIndex_;
    std::vector<Closing> closings_; // by closing number
    std::vector<Receipt> receipts_;
    ReceiptIndex receiptIndex_;
    std::string positions_;
    bool linesInReceiptOrder_ = true;
    std::vector<uint32_t> firstLine_; // per receipt, its first index into lineOrder_ (or lines_, when in order)
    std::vector<uint32_t> lineOrder_; // line indices grouped by receipt
    int factored_ = 0;
    std::string factoredArticle_;
    KeyMap articles_;
    std::vector<LineRecord> lines_;
    int estimated_ = 0;                   // lines without a VAT row in a table of them
    std::vector<std::string> checkNotes_; // of checking the receipts, after those of their lines
    std::map<DayNumber, DaySales> days_;
    std::map<DayNumber, std::vector<int>> slots_; // per day and article: index into the day's sales, or -1
    DaySales* day_ = nullptr;                     // the day summed last, and its slots
    std::vector<int>* daySlots_ = nullptr;
    std::string scratch_;
    int totalColumn_ = 0;
};

} // namespace

bool ArticleOrder(const Article& a, const Article& b)
{
    // Numbers by their value first, then everything else by its text.
    const auto numeric = [](const std::string& text) {
        return !text.empty() && text.size() <= 18 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    const bool an = numeric(a.number);
    const bool bn = numeric(b.number);
    if (an != bn)
        return an;
    if (an && a.number.size() != b.number.size()) {
        const auto strip = [](const std::string& t) { return std::stoll(t); };
        if (strip(a.number) != strip(b.number))
            return strip(a.number) < strip(b.number);
    }
    if (a.number != b.number)
        return a.number < b.number;
    return a.text < b.text;
}

TillSales ReadTillSales(const ExportFiles& files, DayRule rule) { return SalesReader(files, rule).Read(); }

} // namespace kontaro::till
