#include "calc/row_texts.h"

#include "calc/calc_texts.h"
#include "calc/entry_figures.h"
#include "calc/shown_value.h"
#include "columns/grid_columns.h"
#include "model/globals.h"
#include "model/win1252.h"
#include "numbers/format_text.h"

namespace kontaro::calc {

static_assert(columns::sum::VerkaufB == columns::group::VerkaufB &&
                  columns::sum::VerkaufN == columns::group::VerkaufN &&
                  columns::sum::Einkauf == columns::group::Einkauf && columns::sum::DB1 == columns::group::DB1 &&
                  columns::sum::DB1P == columns::group::DB1P,
              "the two summary grids share their figure columns");

namespace {

constexpr double kCents = 100;

} // namespace

std::string ProjectName(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    return model::RemoveFileExt(slash == std::string::npos ? fileName : fileName.substr(slash + 1));
}

std::string SummeText(const std::string& fileName)
{
    return numbers::FormatText(texts::kSummeFormat, {ProjectName(fileName)});
}

std::string ProductNameAt(const model::tProduct& product, model::DayNumber day)
{
    std::string name;
    product.Name.ValueAt(day, name);
    return model::Win1252ToUtf8(name);
}

SummaryFigures SummaryRowFigures(double brutto, double netto, double einkauf)
{
    SummaryFigures figures;
    figures.brutto = brutto;
    figures.netto = netto;
    figures.einkauf = einkauf;
    const long double margin = RowMargin(netto, einkauf);
    figures.db1 = static_cast<double>(margin);
    if (netto != 0)
        figures.db1Prozent = static_cast<double>((margin * 100) / netto);
    return figures;
}

void WriteSummaryFigures(TextRow& row, const SummaryFigures& figures, const numbers::NumberLocale& locale)
{
    row[columns::sum::VerkaufB] = ShownText(figures.brutto, locale);
    row[columns::sum::VerkaufN] = ShownText(figures.netto, locale);
    row[columns::sum::Einkauf] = ShownText(figures.einkauf, locale);
    row[columns::sum::DB1] = ShownText(figures.db1, locale);
    row[columns::sum::DB1P] = figures.db1Prozent ? ShownText(*figures.db1Prozent, locale) : std::string();
}

void SummaryFooter::Add(const SummaryFigures& row)
{
    brutto_ += Cents(row.brutto);
    netto_ += Cents(row.netto);
    einkauf_ += Cents(row.einkauf);
    db1_ += Cents(row.db1);
}

double SummaryFooter::ShownNetto() const { return netto_ / kCents; }

SummaryFigures SummaryFooter::Figures() const
{
    SummaryFigures figures;
    figures.brutto = brutto_ / kCents;
    figures.netto = netto_ / kCents;
    figures.einkauf = einkauf_ / kCents;
    figures.db1 = db1_ / kCents;
    if (figures.netto != 0)
        figures.db1Prozent = static_cast<double>((static_cast<long double>(figures.db1) * 100) / figures.netto);
    return figures;
}

} // namespace kontaro::calc
