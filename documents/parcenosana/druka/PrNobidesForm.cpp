/*
 * Lays out and fills the two deviation reports, one for sale prices and one for purchase prices.
 * The constructors only build bands and named, still empty elements; the data comes in
 * QuickRep1BeforePrint, which settles the period, writes the header texts, runs the query and
 * refills m_rindas, the row source the report prints from. The header code is shared: pnGalva
 * creates elements by name and pnTeksti later finds them by the same names. The sale price report
 * also keeps its rows in Rindas, from which the act is made after the preview.
 */
#include "documents/parcenosana/druka/PrNobidesForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Valodas.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"
#include "platform/ui/Busy.h"
#include <cmath>

// A period given as a form parameter wins over the one already in `a`. Each end is taken
// separately, so a missing parameter leaves that date as it was.
void NobidesPeriods(const TDrukasForma& f, NobidesAtlase& a) {
    if (f.Parametrs(QStringLiteral("DatumsNo")).isValid()) a.no = f.Parametrs(QStringLiteral("DatumsNo")).toDate();
    if (f.Parametrs(QStringLiteral("DatumsLidz")).isValid())
        a.lidz = f.Parametrs(QStringLiteral("DatumsLidz")).toDate();
}

namespace {

// The page header and the selection lines both reports print; answers the band that takes them.
rep::Band* pnGalva(rep::Report& r, double platums, bool katraLapa) {
    using rep::BandKind;
    // `platums` is the printable width in the report's units: 277 for the landscape page, 190 for
    // the upright one. The print time and page number are placed from the right edge, the page
    // number ending exactly on it.
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* lapa = r.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 6);
    lapa->addSysData(QStringLiteral("QRSysData1"), platums - 110, 0, 60, 4.5, rep::SysDataKind::DateTime,
                     QStringLiteral("Drukāts : "))
        ->font = f9;
    rep::Element* nr = lapa->addSysData(QStringLiteral("QRSysData2"), platums - 40, 0, 40, 4.5,
                                        rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    nr->font = f9;
    nr->align = Qt::AlignRight | Qt::AlignTop;
    // With `katraLapa` the selection lines go into the page header and repeat on every page, moved
    // down by 5 to clear the print time line. Otherwise they get a title band of their own.
    rep::Band* t = katraLapa ? lapa : r.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 0);
    const double y0 = katraLapa ? 5 : 0;
    // Room for the seven selection lines: they start at y0 + 19 and step by 4.8, so the last
    // begins at y0 + 47.8 and ends at y0 + 52.3. An eighth line needs a larger height.
    t->height = y0 + 53;
    t->addLabel(QStringLiteral("shISIORGNOS"), 0, y0, platums, 4.5, {})->font = b9;
    t->addLabel(QStringLiteral("QRLabel4"), 0, y0 + 5, platums, 4.5, {})->font = b9;
    QFont bi = rep::defaultFont(12, true);
    bi.setItalic(true);
    t->addSysData(QStringLiteral("QRSysData3"), 0, y0 + 11, platums, 6, rep::SysDataKind::Title)->font = bi;
    const std::pair<const char*, const char*> rindas[] = {
        {"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
        {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
        {"KlientuAtlase", "Klients(-i) :"},
        {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
        {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
        {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
        {"PrecuAtlase", "Prece(-s):"},
    };
    double y = y0 + 19;
    // Each line is a pair: the fixed caption has the suffix "Cap", and the bare name is the empty
    // label that pnTeksti fills. A name changed here must change there too.
    for (const auto& [nos, teksts] : rindas) {
        t->addLabel(QString::fromLatin1(nos) + QStringLiteral("Cap"), 0, y, 40, 4.5,
                    QString::fromUtf8(teksts))
            ->font = f9;
        t->addLabel(QString::fromLatin1(nos), 41, y, platums - 41, 4.5, {})->font = f9;
        y += 4.8;
    }
    return t;
}

// The firm's name and address from the settings on the form's connection.
void pnTeksti(db::Connection& c, rep::Report& r, const NobidesTeksti& t, const NobidesAtlase& a) {
    // The column name is put straight into the query text, so this takes only literals such as the
    // two below. The row with the lowest ISN in N_ISI supplies the firm.
    const auto isi = [&c](const char* lauks) {
        return db::scalar<QString>(
            c, QStringLiteral("SELECT FIRST 1 %1 FROM N_ISI ORDER BY ISN").arg(QLatin1String(lauks)), {}, {},
            &c.shared());
    };
    r.element(QStringLiteral("shISIORGNOS"))->caption = isi("ISIORGNOS");
    r.element(QStringLiteral("QRLabel4"))->caption = isi("ISIORGADR").trimmed();
    const std::pair<const char*, const QString*> teksti[] = {
        {"NodaluAtlase", &t.nodalas},       {"PrecuGrupuAtlase", &t.grupas},
        {"KlientuAtlase", &t.klienti},      {"Papild1GrupuAtlase", &t.papild1},
        {"Papild2GrupuAtlase", &t.papild2}, {"Papild3GrupuAtlase", &t.papild3},
        {"PrecuAtlase", &t.preces},
    };
    for (const auto& [nos, teksts] : teksti)
        r.element(QString::fromLatin1(nos))->caption = *teksts;
    // Set at print time, not in the constructor, because the period is part of the title and is
    // known only now.
    r.title = TranslateLine(QStringLiteral("TNobidesNoCenam"), QStringLiteral("btAtskaiteClick"),
                            QStringLiteral("NOBĪDES NO DEFINĒTAJĀM PĀRDOŠANAS CENĀM PAR")) +
              QLatin1Char(' ') + a.no.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') +
              a.lidz.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

TPrNobideNoDefCenam::TPrNobideNoDefCenam(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrNobideNoDefCenam"), QStringLiteral("Nobīdes no definētajām cenām")) {
    QuickRep1.page = rep::PageSetup::a4(true);
    // The field order is the order in which QuickRep1BeforePrint appends its values. A field added
    // in one place only would shift the columns after it.
    m_rindas.setFields({"DATUMS_NR", "KLIENTS", "AprAtlaide", "ARTIKULS", "PRECE", "DefinetaPardCena",
                        "PARD_CENA", "Nobide", "NobProcents", "DAUDZUMS", "NobideSumma"});
    QuickRep1.rows = &m_rindas;
    pnGalva(QuickRep1, 277, true);
    const Qt::Alignment r = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = "Datums, Pavadzīmes Nr", .field = "DATUMS_NR", .width = 40, .name = "QRDBText2"},
            {.caption = "Klients", .field = "KLIENTS", .width = 44},
            {.caption = "Klienta atlaide", .field = "AprAtlaide", .width = 16, .align = r, .mask = "0.00"},
            {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 24},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 60},
            {.caption = "Definētā cena",
             .field = "DefinetaPardCena",
             .width = 19,
             .align = r,
             .mask = "#0.00"},
            {.caption = "Pavadz. cena", .field = "PARD_CENA", .width = 19, .align = r, .mask = "#0.00"},
            {.caption = "Nob. par vienību",
             .field = "Nobide",
             .width = 18,
             .align = r,
             .mask = "#0.00",
             .sum = "sumNobideSumma",
             .sumMask = "0.00"},
            {.caption = "Nob. %", .field = "NobProcents", .width = 14, .align = r, .mask = "0.00"},
            {.caption = "Daudz.", .field = "DAUDZUMS", .width = 14, .align = r, .mask = "#0.00"},
        },
        {.headerHeight = 9});
    tab.header->frame = {.top = true, .bottom = true};
    // a line prints from half a percent of deviation; the total is of the deviation sums
    tab.detail->beforePrint = [this] {
        // The same limit as PardNobide::drukajama, applied to the current row of m_rindas; the two
        // must change together. A null percentage, meaning no defined price, keeps the line off
        // the paper.
        const QVariant p = m_rindas.value(QStringLiteral("NobProcents"));
        return !p.isNull() && std::fabs(p.toDouble()) >= 0.5;
    };
    const rep::Table::Parts& s = tab.column(QStringLiteral("sumNobideSumma"));
    // The total stands under the deviation per unit but adds up NobideSumma, a field with no
    // column of its own, as unit deviations of different goods make no useful sum.
    s.total->field = QStringLiteral("NobideSumma");
    // Lines held back by the half percent limit still count. With one line of -12.00 at 25 percent
    // and one of 0.40 at 0.4 percent, only the first prints, yet the total is -11.60.
    s.total->includeSuppressed = true;
    tab.summary->addLabel(QStringLiteral("labKopa"), 0, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
}

void TPrNobideNoDefCenam::QuickRep1BeforePrint() {
    // Comes first, since both the title and the query below read the period from Atlase.
    NobidesPeriods(*this, Atlase);
    pnTeksti(Savienojums(), QuickRep1, Teksti, Atlase);
    ui::Busy busy;
    // The rows are kept as numbers beside the printable copy, because the act is written from them
    // later. An error from the query is not caught here and goes on to the caller of the preview.
    Rindas = PardCenuNobides(Savienojums(), FormasLietotajs(*this), FormasFirma(*this), Atlase);
    m_rindas.clear();
    // All rows are appended, small deviations too, since the total needs them; the detail band
    // decides what prints. A missing percentage becomes a null value, which that check looks for.
    for (const PardNobide& n : Rindas)
        m_rindas.append({n.DATUMS.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') + n.NR_PAVADZ,
                         n.KLIENTS, n.AprAtlaide, n.ARTIKULS, n.PRECE, n.DefinetaPardCena, n.PARD_CENA,
                         n.Nobide, n.NobProcents ? QVariant(*n.NobProcents) : QVariant(), n.DAUDZUMS,
                         n.NobideSumma});
}

TPrNobideNoDefIepCenam::TPrNobideNoDefIepCenam(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrNobideNoDefIepCenam"), QStringLiteral("Nobīdes no iepirkuma cenām")) {
    // Here too the order must match the append in QuickRep1BeforePrint. DATUMS stays a date and is
    // formatted by its column mask, unlike the sale price report, which joins date and number into
    // one text.
    m_rindas.setFields(
        {"DATUMS", "NUMURS", "ARTIKULS", "PRECE", "DAUDZUMS", "PAV_CENA", "KL_CENA", "Cenu_starp", "Summa"});
    QuickRep1.rows = &m_rindas;
    // The selection lines print once in a title band; further pages carry only the print time and
    // page number.
    pnGalva(QuickRep1, 190, false);
    const Qt::Alignment r = Qt::AlignRight;
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = "Datums", .field = "DATUMS", .width = 18, .mask = "dd.mm.yyyy"},
            {.caption = "Pavadzīmes Nr", .field = "NUMURS", .width = 20},
            {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
            {.caption = "Zovade nosaukums", .field = "PRECE", .width = 46},
            {.caption = "Daudz.",
             .field = "DAUDZUMS",
             .width = 14,
             .align = r,
             .mask = "0.00",
             .sum = "sumDaudzums",
             .sumMask = "0.00"},
            {.caption = "Pavadz. cena", .field = "PAV_CENA", .width = 16, .align = r, .mask = "0.0000"},
            {.caption = "Klasif. cena", .field = "KL_CENA", .width = 16, .align = r, .mask = "0.0000"},
            {.caption = "Cenu starp.", .field = "Cenu_starp", .width = 16, .align = r, .mask = "0.0000"},
            {.caption = "Summa",
             .field = "Summa",
             .width = 16,
             .align = r,
             .mask = "0.0000",
             .sum = "sumSumma",
             .sumMask = "0.0000"},
        },
        {.headerHeight = 9});
    tab.header->frame = {.top = true, .bottom = true};
    tab.summary->addLabel(QStringLiteral("labKopa"), 0, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
}

void TPrNobideNoDefIepCenam::QuickRep1BeforePrint() {
    NobidesPeriods(*this, Atlase);
    pnTeksti(Savienojums(), QuickRep1, Teksti, Atlase);
    // Cleared before the query, so that a failed run shows no rows of an earlier one.
    // IepCenuNobides returns its list complete, so an error inside it leaves the report empty, not
    // half filled.
    m_rindas.clear();
    ui::Busy busy;
    try {
        for (const IepNobide& n : IepCenuNobides(Savienojums(), Atlase))
            m_rindas.append({n.DATUMS, n.NUMURS, n.ARTIKULS, n.PRECE, n.DAUDZUMS, n.PAV_CENA, n.KL_CENA,
                             n.Cenu_starp, n.Summa});
    } catch (const core::Error& e) {
        const QString zina = TranslateLine(QStringLiteral("TPrNobideNoDefIepCenam"),
                                           QStringLiteral("QuickRep1BeforePrintM1"),
                                           QStringLiteral("Nav korekti ievadīta cena vai izveidota atlase !!!\n")) +
                             QString::fromUtf8(e.what());
        // Without a handler the error goes on with the explanation put in front of it. With one,
        // the handler gets the same text and the method returns normally, so the report goes on
        // with its header and no rows.
        if (!ZinotKludu) throw core::Error(zina);
        ZinotKludu(zina);
    }
}
