/*
 * Prints the order proposal from the rows of the window's list and adds one figure of its own, the
 * quantity issued by all departments in the period. QuickRep1BeforePrint copies the input texts
 * into the title, then passes over the list and runs a prepared query for each row. The report
 * walks m_rindas, not the window's list. Ievade must be filled before the run, and the list it
 * points to must stay alive until that method returns.
 */
#include "documents/pasutijumi/druka/PrPasutPiegadForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "platform/db/Query.h"

namespace {

// Used twice: to name the fields of m_rindas and to pick the values from the window's list.
// Sharing one array keeps names and values in the same order.
const char* const kPiegadLauki[] = {"ARTIKULS",  "PRECE",          "AKCIJAS_VEIDS_1", "SORTIM_KOMENT",
                                    "Cena",      "PaleteKaste",    "MIN_PASUT",       "AtlikumsShow",
                                    "Realizets", "NedeluSkaits",   "PIEGSK",          "RealizetsPasutPerioda",
                                    "Daudzums",  "DaudzumsPeletes"};

} // namespace

TPrPasutPiegad::TPrPasutPiegad(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutPiegad"),
                        QStringLiteral("PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĒTĀ")) {
    QuickRep1.printIfEmpty = true;
    QuickRep1.page = rep::PageSetup::a4(true);
    QStringList lauki;
    for (const char* l : kPiegadLauki)
        lauki << QString::fromLatin1(l);
    // IzdotsVisas goes last because its value is appended to each row after the 14 copied ones.
    // The table finds it by name, so it can still print in the middle.
    m_rindas.setFields(lauki << QStringLiteral("IzdotsVisas"));
    QuickRep1.rows = &m_rindas;
    PasutAtskaitesGalva(QuickRep1, 277);
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 30);
    t->addLabel(QStringLiteral("lbVirsraksts"), 0, 1, 200, 7,
                QStringLiteral("PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĒTĀ"))
        ->font = rep::defaultFont(13, true);
    const std::pair<const char*, const char*> rindas[] = {{"shPrecuGrupa", "Preču grupa :"},
                                                          {"shPiegadatajs", "Piegādātajs :"},
                                                          {"shLaikaPeriods", "Aprēķina periods :"},
                                                          {"shKoefic", "Koeficents :"}};
    // The four rows start at 9, 14, 19 and 24. The last ends at 28.5, inside the band height of
    // 30, so a fifth would need a taller band.
    double y = 9;
    for (const auto& [nos, cap] : rindas) {
        t->addLabel(QString::fromLatin1(nos) + QStringLiteral("Cap"), 0, y, 40, 4.5, QString::fromUtf8(cap))
            ->font = b9;
        t->addLabel(QString::fromLatin1(nos), 41, y, 236, 4.5, QString())->font = f9;
        y += 5;
    }
    const Qt::Alignment r = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 20},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 45, .stretch = true},
         {.caption = "Akcijas veids", .field = "AKCIJAS_VEIDS_1", .width = 14},
         {.caption = "Sortim.koment", .field = "SORTIM_KOMENT", .width = 20, .stretch = true},
         {.caption = "Cena", .field = "Cena", .width = 14, .align = r, .mask = "#0.000"},
         {.caption = "Iepak : paletē / kastē", .field = "PaleteKaste", .width = 18},
         {.caption = "Min. pasūt", .field = "MIN_PASUT", .width = 13, .align = r, .mask = "#0.00"},
         {.caption = "Atlikums", .field = "AtlikumsShow", .width = 14, .align = r, .mask = "#0.00"},
         {.caption = "Izdots periodā", .field = "Realizets", .width = 14, .align = r, .mask = "0.000"},
         {.caption = "Nedēļu skaits", .field = "NedeluSkaits", .width = 12, .align = r},
         {.caption = "Izdots visās nodaļās",
          .field = "IzdotsVisas",
          .width = 15,
          .align = r,
          .mask = "0.000"},
         {.caption = "Pasūt. periods precei", .field = "PIEGSK", .width = 14, .align = r, .mask = "#0.00"},
         {.caption = "Izdots pasūt. periodā",
          .field = "RealizetsPasutPerioda",
          .width = 14,
          .align = r,
          .mask = "#0.00"},
         {.caption = "Jāpasūta",
          .field = "Daudzums",
          .width = 15,
          .align = r,
          .mask = "0.000",
          .sum = "KopaDaudzums",
          .sumMask = "0.000"},
         {.caption = "Jāpas. paletes",
          .field = "DaudzumsPeletes",
          .width = 15,
          .align = r,
          .mask = "0.000",
          .sum = "KopaPaletes",
          .sumMask = "0.000"}},
        {.headerHeight = 11},
        {.captionFont = rep::defaultFont(7, true), .valueFont = rep::defaultFont(7), .captionHeight = 9});
    // the narrow columns' captions wrap onto their second line rather than shrink
    for (const rep::Table::Parts& k : tab.columns)
        if (k.caption) k.caption->stretch = true;
    tab.header->frame.top = true;
    tab.header->frame.bottom = true;
    tab.summary->addLabel(QStringLiteral("lbKopa"), 0, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
    // The two totals keep their height, unlike the captions above, which may grow.
    for (const char* s : {"KopaDaudzums", "KopaPaletes"})
        tab.column(QString::fromLatin1(s)).sum->stretch = false;
}

void TPrPasutPiegad::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    el("shPrecuGrupa")->caption = Ievade.PrecuGrupa;
    el("shPiegadatajs")->caption = Ievade.Piegadatajs;
    el("shLaikaPeriods")->caption = Ievade.LaikaPeriods;
    el("shKoefic")->caption = Ievade.Koeficients;
    // what every department sold of each listed goods in the period: one prepared statement run per
    // line (by the goods' index it beats one grouped read of the same goods, which scans the period)
    db::Query izdots(
        Savienojums(),
        QStringLiteral("SELECT SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS FROM O_PAVOUT, O_PRCOUT WHERE "
                       "O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT AND O_PAVOUT.DATUMS BETWEEN :DAT_NO AND "
                       ":DAT_LIDZ AND O_PRCOUT.ISPRECE = :ISPRECE"),
        &Savienojums().shared());
    // The period is bound once and stays the same for all rows; only the goods key changes in the
    // loop. BETWEEN takes in both end values.
    izdots.setParam(u"DAT_NO", db::Value(Ievade.No));
    izdots.setParam(u"DAT_LIDZ", db::Value(Ievade.Lidz));
    const db::DataSet* ds = Ievade.Saraksts;
    // Stays -1 when there is no list, when the list is not open or when it has no ISN column, so
    // ds is not touched through a bad pointer here.
    const int isn = ds && ds->active() ? ds->fieldIndex(u"ISN") : -1;
    QStringList lauki;
    for (const char* l : kPiegadLauki)
        lauki << QString::fromLatin1(l);
    // The callback gets the row's index and the values already gathered for it, and must add
    // exactly one more to match IzdotsVisas. It reads the key by index, so it does not depend on
    // the list's current row.
    PasutLogaRindas(ds, lauki, m_rindas, [&](int i, QVariantList& r) {
        // The result of the previous row is closed before the new key is bound and the statement
        // run again.
        izdots.close();
        // Without a key column 0 is bound, so the query still runs and the row still gets its last
        // value. Goods listed in two rows get the same full quantity in both, not a share each.
        izdots.setParam(u"ISPRECE", isn >= 0 ? ds->value(i, isn).toInt64() : 0);
        izdots.open();
        // A SUM without GROUP BY returns one row even when nothing matched; the 0.0 covers a
        // result with no row at all.
        r << QVariant(izdots.eof() ? 0.0 : izdots.field(0).asDouble());
    });
}
