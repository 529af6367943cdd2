/*
 * Lays out a goods circulation table and prints it from a data set that the caller owns and has
 * already opened. Three factory functions make its variants, which differ in texts and in an
 * optional extra column. The caller sets Dati and IepirkumsSlepts after construction; both are
 * read only when printing starts, so they may be set late, but Dati must stay alive while the form
 * prints.
 */
#include "reports/goods/PrPrecuApriteForm.h"

#include "platform/report/Columns.h"
#include "reports/ramis/PrAtskaite.h"

namespace {
// Names and field names are plain Latin-1 identifiers, while the visible texts hold Latvian
// letters and must be converted from UTF-8.
std::unique_ptr<TPrPrecuAprite> Forma(db::Connection& db, const char* name, const char* caption,
                                      const char* virsraksts, const char* lauks,
                                      const char* lauksVirsraksts) {
    return std::make_unique<TPrPrecuAprite>(db, QString::fromLatin1(name), QString::fromUtf8(caption),
                                            QString::fromUtf8(virsraksts), QString::fromLatin1(lauks),
                                            QString::fromUtf8(lauksVirsraksts));
}
} // namespace

TPrPrecuAprite::TPrPrecuAprite(db::Connection& db, const QString& name, const QString& caption,
                               const QString& virsraksts, const QString& papildLauks,
                               const QString& papildVirsraksts)
    : TDrukasForma(db, name, caption) {
    QuickRep1.title = virsraksts;
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    AtskaitesLapasGalva(*this, 277);
    const Qt::Alignment r = Qt::AlignRight;
    // The name column gives up 40 for the extra column: 100 alone, or 60 + 40, so the widths add
    // up to 265 either way and the figures keep their place.
    const double nosaukums = papildLauks.isEmpty() ? 100 : 60;
    std::vector<rep::Column> k{{.caption = "Artikuls", .field = "ARTIKULS", .width = 25},
                               {.caption = "Zovade nosaukums", .field = "PRECE", .width = nosaukums}};
    if (!papildLauks.isEmpty()) k.push_back({.caption = papildVirsraksts, .field = papildLauks, .width = 40});
    for (const auto& [v, l] : {std::pair{"Iep.cena bez PVN", "IepCena"},
                               {"Sākuma atlikums", "SakAtlikums"},
                               {"Saņemts", "Sanemts"},
                               {"Atgriezts", "Atgriezts"},
                               {"Inv. korekcija", "InvKorekcija"},
                               {"Beigu atlikums - daudzums", "BeigAtlikumsDaudzums"},
                               {"Beigu atlikums - iep.summa", "BeigAtlikumsSumma"}})
        k.push_back({.caption = QString::fromUtf8(v),
                     .field = QString::fromLatin1(l),
                     .width = 20,
                     .align = r,
                     .mask = "0.000"});
    rep::Table t = rep::addTable(QuickRep1, k, {.headerHeight = 9});
    t.header->frame = {.top = true, .bottom = true};
    // The hook replaces the finished text, so a hidden figure prints the mark whatever its value.
    // The flag is looked up for each printed value, not when the form is built.
    for (const char* l : {"IepCena", "BeigAtlikumsSumma"})
        t.value(QString::fromLatin1(l))->onPrint = [this](QString& teksts) {
            if (IepirkumsSlepts) teksts = TPrAtskaite::Slepts;
        };
}

void TPrPrecuAprite::QuickRep1BeforePrint() {
    // every row and its figures computed before the pages are laid out
    if (Dati && Dati->active()) Dati->fetchAll();
    // m_rows owns the row source and the report keeps only a plain pointer to it, so both are
    // renewed together on each print. Without a data set there are no rows, and printIfEmpty still
    // lets the headers print.
    m_rows = Dati ? std::make_unique<rep::DataSetRows>(*Dati) : nullptr;
    QuickRep1.rows = m_rows.get();
}

std::unique_ptr<TPrPrecuAprite> PrPrecuApriteZovade(db::Connection& db) {
    return Forma(db, "PrPrecuApriteZovade", "Preču aprite - zovade", "Preču aprite - preču griezums", "", "");
}
std::unique_ptr<TPrPrecuAprite> PrPrecuApritePiegadataji(db::Connection& db) {
    return Forma(db, "PrPrecuApritePiegadataji", "Preču aprite - zovade",
                 "Preču aprite - piegādātāju griezums", "KLIENTS", "Piegādātājs");
}
std::unique_ptr<TPrPrecuAprite> PrPrecuApriteNodalas(db::Connection& db) {
    return Forma(db, "PrPrecuApriteNodalas", "Preču aprite - nodaļas", "Preču aprite - nodaļu griezums",
                 "NODALA", "Nodaļa");
}
