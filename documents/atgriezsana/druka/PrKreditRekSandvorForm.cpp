/*
 * Prints a credit invoice for one return, with payer, executor, lines, VAT split and the total in
 * words. The constructor sets the queries and calls veidotJoslas, which lays out the page and
 * attaches print handlers; QuickRep1BeforePrint then opens the rows for AtgrISN and sets the
 * exchange rate, the sums by VAT rate and the party texts. The handlers run later, during
 * printing, and read the current row together with Kurss, PVN12Summa and Ar0PVNSumma, so these
 * have to be set before the first band prints. Amounts are kept in the base currency and divided
 * by Kurss on the way to the page.
 */
#include "documents/atgriezsana/druka/PrKreditRekSandvorForm.h"
#include "common/data/Vaicajumi.h"
#include "common/helpers/Datumi.h"
#include "common/output/Sumlat.h"
#include "common/stock/Cenas.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/report/Columns.h"

namespace {

// Takes a printf format for exactly one double and strips the padding: 12.5 with "%10.3f" becomes
// "12.500". The labels do the aligning, so the width in the format does not matter on the page.
QString krF(const char* formats, double v) {
    return QString::asprintf(formats, v).trimmed();
}

// The payer's and executor's rows: caption and the value's name for each side.
struct KrLauks {
    // The caption is UTF-8 and is read with fromUtf8. The name is plain Latin text that serves
    // both as part of the element name and as the key of the party's value.
    const char* virsraksts;
    const char* vards;
    double left, top;
};
// Each name here needs an entry of the same name in both party maps of QuickRep1BeforePrint. The
// left position is 0 or 110, and the layout picks the width of the value from it.
const KrLauks krLauki[] = {
    {"Juridiskā adrese", "JurAdrese", 0, 6},
    {"Faktiskā adrese", "FaktAdrese", 0, 10},
    {"Tālrunis", "Talrunis", 0, 14},
    {"Fakss", "Fakss", 0, 18},
    {"Reģistrācijas Nr.", "RegNr", 110, 6},
    {"PVN Nr.", "PvnNr", 110, 10},
    {"Banka", "Banka", 110, 14},
    {"Kods", "BankasKods", 110, 18},
    {"Konta Nr.", "Konts", 110, 22},
};

} // namespace

// The query works out the line sums itself. PIECENOJ is a percentage added to the price, so a
// negative one is a discount: price 2, quantity 10, PIECENOJ -5 and NODOKLIS 21 give SUMMA 20,
// ATL_SUMMA -1, AR_ATL_SUMMA 19 and AR_ATL_AR_PVNSUMMA 22.99. COALESCE lets a line without a
// percentage or a rate count as 0 instead of turning the whole product null.
TPrKreditRekSandvor::TPrKreditRekSandvor(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKreditRekSandvor"), QStringLiteral("KREDĪTRĒĶINS")) {
    // A return without lines prints no page.
    QuickRep1.printIfEmpty = false;
    QuickRep1.previewZoom = rep::PreviewZoom::WholePage;
    // the agent is only a name on the page: a return without one still prints
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_ATGPAV.DATUMS, O_ATGPAV.NR_PAVADZ, O_ATGPAV.KOPSUMMA, O_ATGPAV.PVNSUMMA, "
        "O_ATGPAV.BEZPVNSUMMA, "
        "N_KLPREC.GNOS PRECE, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, O_ATGPRC.ISATGPAV, O_ATGPRC.DAUDZUMS, "
        "O_ATGPRC.CENA, O_ATGPRC.NODOKLIS, O_ATGPRC.PIECENOJ, O_ATGPRC.VALUTA, O_ATGPRC.CENA * "
        "O_ATGPRC.DAUDZUMS "
        "SUMMA, O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * COALESCE(O_ATGPRC.PIECENOJ, 0) / 100 ATL_SUMMA, "
        "O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100) AR_ATL_SUMMA, "
        "O_ATGPRC.CENA * O_ATGPRC.DAUDZUMS * (1 + COALESCE(O_ATGPRC.PIECENOJ, 0) / 100) * (1 + "
        "COALESCE(O_ATGPRC.NODOKLIS, 0) / 100) AR_ATL_AR_PVNSUMMA, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, "
        "N_KLIENT.ADRESE2, N_KLIENT.TELEFONS, N_KLIENT.FAKSS, N_KLIENT.REGNR, N_KLIENT.PVNKODS, "
        "N_KLIENT.ISBANKA, "
        "N_KLIENT.KONTS, N_AGENTS.GNOS AGENTS FROM O_ATGPAV JOIN O_ATGPRC ON O_ATGPAV.ISN = "
        "O_ATGPRC.ISATGPAV "
        "JOIN N_KLPREC ON O_ATGPRC.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN "
        "LEFT JOIN N_AGENTS ON O_ATGPAV.ISAGENTS = N_AGENTS.ISN WHERE O_ATGPAV.ISN = :ISN ORDER BY "
        "O_ATGPRC.ISN"));
    ReportSQL.setDisplayFormat(u"KOPSUMMA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"PVNSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"BEZPVNSUMMA", QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.0000"));
    ReportSQL.setDisplayFormat(u"PIECENOJ", QStringLiteral("#0.00"));
    IsiDati.setSelectSql(
        QStringLiteral("SELECT ISIORGNOS, ISIORGADR, ISIORGTIRADR, ISIORGTEL, ISIBANKNOS, "
                       "ISIBANKKODS, ISINORREKINS, ISIREGNR, ISINOD_NR, ISIORGFAKSS FROM N_ISI"));
    veidotJoslas();
}

// Column of the current row, or a null value when there are no rows. A negative row position is
// read as the first row.
db::Value TPrKreditRekSandvor::rinda(const char16_t* lauks) const {
    return ReportSQL.isEmpty() ? db::Value() : ReportSQL.value(qMax(0, ReportSQL.row()), lauks);
}

// An amount in the lines' currency.
QString TPrKreditRekSandvor::valutas(double v, const char* formats) const {
    // Kurss is the worth of one unit of the lines' currency in the base currency, so the amount is
    // divided: 10.00 at a rate of 0.5 prints as 20.000. A rate of 0 or 1 leaves the amount as it
    // is, which also rules out a division by zero.
    return krF(formats, Kurss == 0 || Kurss == 1 ? v : v / Kurss);
}

// Called once from the constructor, when no data is open yet. Whatever depends on the return is
// therefore either a handler that reads the row at print time or a label kept in a member for
// QuickRep1BeforePrint to fill.
void TPrKreditRekSandvor::veidotJoslas() {
    using rep::BandKind;
    const QFont f8 = rep::defaultFont(8), f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 10);
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 96);
    rep::Element* virsraksts = t->addLabel(QStringLiteral("TitleTXT"), 0, 0, 190, 8, QString());
    virsraksts->font = rep::defaultFont(18, true);
    virsraksts->align = Qt::AlignHCenter | Qt::AlignTop;
    virsraksts->onPrint = [this](QString& v) {
        v = QStringLiteral("KREDĪTRĒĶINS Nr.") + rinda(u"NR_PAVADZ").toString();
    };
    rep::Element* datums = t->addLabel(QStringLiteral("QRDBText4"), 0, 9, 190, 5, QString());
    QFont slips = f9;
    slips.setItalic(true);
    datums->font = slips;
    datums->align = Qt::AlignHCenter | Qt::AlignTop;
    datums->onPrint = [this](QString& v) { v = DatumsVardiem(rinda(u"DATUMS").toDateTime().date()); };
    // the payer at the top, the executor under the rule
    for (const auto& [puse, y] : {std::pair{"Maks", 18.0}, std::pair{"Izp", 52.0}}) {
        const QString p = QString::fromLatin1(puse);
        t->addLabel(p + QStringLiteral("Virsraksts"), 0, y, 40, 5,
                    p == u"Maks" ? QStringLiteral("Maksātājs") : QStringLiteral("Izpildītājs :"))
            ->font = b9;
        rep::Element* nos = t->addLabel(p + QStringLiteral("Nosaukums"), 41, y, 149, 5, QString());
        nos->font = p == u"Izp" ? rep::defaultFont(10, true) : b9;
        m_puses[p + QStringLiteral("Nosaukums")] = nos;
        for (const KrLauks& l : krLauki) {
            t->addLabel(p + QString::fromLatin1(l.vards) + QStringLiteral("Virsraksts"), l.left, y + l.top,
                        30, 4, QString::fromUtf8(l.virsraksts))
                ->font = f8;
            // Values start 31 right of their caption; the width 78 ends the left ones before the
            // right column at 110, and 49 ends the right ones at 190.
            rep::Element* e = t->addLabel(p + QString::fromLatin1(l.vards), l.left + 31, y + l.top,
                                          l.left == 0 ? 78 : 49, 4, QString());
            e->font = f8;
            m_puses[p + QString::fromLatin1(l.vards)] = e;
        }
    }
    t->addShape(QStringLiteral("QRShape1"), 0, 49, 190, 0.5, rep::ShapeKind::HLine);
    // The caption as well as the value is filled at the run, because the contact person is shown
    // only when the firm is the executor.
    m_kontakts = t->addLabel(QStringLiteral("IzpKontaktsVirsraksts"), 0, 80, 30, 4, QString());
    m_kontakts->font = f8;
    m_kontaktaVards = t->addLabel(QStringLiteral("IzpKontakts"), 31, 80, 78, 4, QString());
    m_kontaktaVards->font = f8;
    t->addLabel(QStringLiteral("QRLabel20"), 0, 86, 30, 4, QStringLiteral("Atgriezts no :"))->font = f8;
    m_atgriezts = t->addLabel(QStringLiteral("shAtgrieztsNo"), 31, 86, 159, 4, QString());
    m_atgriezts->font = f8;
    // The list of waybill numbers has no fixed length, so the label may grow.
    m_atgriezts->stretch = true;

    const rep::Table tabula = rep::addTable(
        QuickRep1,
        {{.caption = "Nosaukums", .field = "PRECE", .width = 90, .name = "QRDBText6", .stretch = true},
         {.caption = "Daudzums",
          .field = "DAUDZUMS",
          .width = 22,
          .align = Qt::AlignRight,
          .name = "QRDBText7"},
         {.caption = "Cena bez PVN bez atl.",
          .field = "CENA",
          .width = 28,
          .align = Qt::AlignRight,
          .name = "QRDBText8"},
         {.caption = "Summa kopā",
          .field = "AR_ATL_SUMMA",
          .width = 26,
          .align = Qt::AlignRight,
          .name = "QRDBText9"},
         {.caption = "PVN %",
          .field = "NODOKLIS",
          .width = 19,
          .align = Qt::AlignRight,
          .name = "QRDBText15"}},
        {.header = QStringLiteral("ColumnHeaderBand1"), .detail = QStringLiteral("DetailBand1")});
    tabula.header->frame.top = tabula.header->frame.bottom = true;
    tabula.detail->frame.bottom = true;
    // The handler replaces the field's own text, so the price appears in the lines' currency with
    // three decimals whatever display format the dataset has.
    tabula.detail->element(QStringLiteral("QRDBText8"))->onPrint = [this](QString& v) {
        v = valutas(rinda(u"CENA").toDouble(), "%10.3f");
    };
    tabula.detail->element(QStringLiteral("QRDBText9"))->onPrint = [this](QString& v) {
        v = valutas(rinda(u"AR_ATL_SUMMA").toDouble(), "%10.3f");
    };
    // Adds up the lines with VAT while they print. The summary band uses it as the total in a
    // foreign currency, so its value is complete only after the last line.
    m_kopaValuta = QuickRep1.addSum(QStringLiteral("shKopSumamValuta"), QStringLiteral("AR_ATL_AR_PVNSUMMA"));

    rep::Band* s = QuickRep1.addBand(BandKind::Summary, QStringLiteral("SummaryBand1"), 52);
    const auto l = [&](const char* name, double x, double y, double w, const QString& text,
                       bool labaja = false) {
        rep::Element* e = s->addLabel(QString::fromLatin1(name), x, y, w, 4.5, text);
        e->font = f9;
        if (labaja) e->align = Qt::AlignRight | Qt::AlignTop;
        return e;
    };
    l("QRLabel1Summa", 100, 2, 40, QStringLiteral("Summa :"), true);
    l("QRDBText10", 141, 2, 30, QString(), true)->onPrint = [this](QString& v) {
        v = valutas(rinda(u"BEZPVNSUMMA").toDouble(), "%10.3f");
    };
    m_ar0Label = l("lbAr0PVN", 0, 2, 40, QStringLiteral("tajā sk.aAr 0 % PVN"));
    m_ar0 = l("lbAr0PVNValue", 41, 2, 30, QString(), true);
    // The sum is rounded in the base currency first and converted after that.
    m_ar0->onPrint = [this](QString& v) { v = valutas(core::roundMoney(Ar0PVNSumma), "%10.3f"); };
    m_nosaukumsPVN = l("QRLabel1", 100, 7, 40, QStringLiteral("PVN summa:"), true);
    // The caption changes only when the return has no VAT at all; otherwise the text given above
    // stays.
    m_nosaukumsPVN->onPrint = [this](QString& v) {
        if (rinda(u"PVNSUMMA").toDouble() == 0) v = QStringLiteral("PVN 0%");
    };
    // VAT at 12 % has a row of its own on the left, so it is taken out of this amount: PVNSUMMA
    // 33.00 with PVN12Summa 12.00 prints 21.000. Without 12 % lines the whole VAT of the return
    // shows here.
    l("QRDBText11", 141, 7, 30, QString(), true)->onPrint = [this](QString& v) {
        const double pvn = rinda(u"PVNSUMMA").toDouble();
        v = valutas(PVN12Summa > 0 ? pvn - PVN12Summa : pvn, "%10.3f");
    };
    // The element names say 9, but the caption and the sum belong to the 12 % rate.
    m_pvn12Label = l("shPVN9Label", 0, 7, 40, QStringLiteral("PVN 12 %"));
    m_pvn12 = l("shPVN9Value", 41, 7, 30, QString(), true);
    l("QRLabel2", 100, 12, 40, QStringLiteral("Summa ar PVN :"), true)->font = b9;
    rep::Element* kopa = l("QRDBText12", 141, 12, 30, QString(), true);
    kopa->font = b9;
    // In the base currency the total is the KOPSUMMA stored with the return; in another currency
    // it is the sum of the lines with VAT divided by the rate. The amount in words below makes the
    // same choice, and the two have to stay alike or figure and words would differ.
    kopa->onPrint = [this](QString& v) {
        v = Kurss == 0 || Kurss == 1 ? krF("%10.2f", rinda(u"KOPSUMMA").toDouble())
                                     : krF("%10.2f", m_kopaValuta->value() / Kurss);
    };
    l("QRDBText13", 172, 12, 18, QString())->onPrint = [this](QString& v) {
        v = rinda(u"VALUTA").toString();
    };
    l("QRLabel3", 0, 18, 40, QStringLiteral("Summa ar vārdiem :"));
    rep::Element* vardi = l("SumLatVal", 41, 18, 149, QString());
    vardi->stretch = true;
    vardi->onPrint = [this](QString& v) {
        const double summa =
            Kurss == 0 || Kurss == 1 ? rinda(u"KOPSUMMA").toDouble() : m_kopaValuta->value() / Kurss;
        // Rounded to money before it is put into words, in step with the two decimals of the
        // figure above.
        v = SumLat(core::roundMoney(summa), rinda(u"VALUTA").toString(), QString());
    };
    // Appears only for a foreign currency and gives the total in the base currency with the rate
    // used. KOPSUMMA 10 at a rate of 0.5 starts with "Summa EUR 10.00 Val.kurss 0.5000", followed
    // by the amount in words.
    l("shSummaLatos", 0, 24, 190, QString())->onPrint = [this](QString& v) {
        if (Kurss == 0 || Kurss == 1) {
            v.clear();
            return;
        }
        // the base currency, in which the return is kept
        const double k = rinda(u"KOPSUMMA").toDouble();
        v = QStringLiteral("Summa EUR ") + core::formatFloat(u"0.00", k) + QStringLiteral(" Val.kurss ") +
            core::formatFloat(u"0.0000", Kurss) + QLatin1Char(' ') + SumLat(k, QString(), QString());
    };
    l("QRLabel4", 0, 36, 90, QStringLiteral("Izpildītājs ____________________________"));
    l("QRLabel5", 100, 36, 90, QStringLiteral("Paraksts _____________________________"));
    l("QRLabel6", 130, 41, 20, QStringLiteral("(z.v.)"));
}

// Prepares one run in a fixed order: run values, rows, rate, sums by VAT rate, source waybills,
// then the parties. The rate lookup needs the currency and date of the first row, so the rows are
// opened before it.
void TPrKreditRekSandvor::QuickRep1BeforePrint() {
    db::Connection& c = Savienojums();
    if (Parametrs(QStringLiteral("AtgrISN")).isValid())
        AtgrISN = Parametrs(QStringLiteral("AtgrISN")).toInt();
    if (Parametrs(QStringLiteral("MainitiRekviziti")).isValid())
        MainitiRekviziti = Parametrs(QStringLiteral("MainitiRekviziti")).toBool();
    AtvertRindas(QStringLiteral("ISN"), AtgrISN);
    ReportSQL.fetchAll();
    // Back to the first row after the fetch, since the header texts are read from the current row.
    ReportSQL.first();
    Kurss = ReportSQL.isEmpty() ? 0
                                : ValutasKurss(Savienojums(), rinda(u"VALUTA").toString(),
                                               rinda(u"DATUMS").toDateTime().date());
    // With no lines or no rate found the amounts print unconverted, as if in the base currency.
    if (Kurss == 0) Kurss = 1;
    IsiDati.close();
    IsiDati.setConnection(c, &Savienojums().shared());
    IsiDati.open();
    // Sums the return's lines of one VAT rate after PIECENOJ, either the VAT itself or the amount
    // without it. One line of price 10, quantity 5 and rate 12 gives 6.00 with pvn true and 50.00
    // with it false. Lines whose NODOKLIS is null match no rate, as the comparison with :N is not
    // true for them.
    const auto likmesSumma = [&](double likme, bool pvn) {
        return db::scalar<double>(
            c,
            QStringLiteral(
                "SELECT SUM(CENA * DAUDZUMS * (1 + COALESCE(PIECENOJ, 0) / 100) * %1) FROM O_ATGPRC "
                "WHERE ISATGPAV = :H AND NODOKLIS = :N")
                .arg(pvn ? QStringLiteral("(COALESCE(NODOKLIS,0) / 100)") : QStringLiteral("1")),
            {{"H", AtgrISN}, {"N", likme}}, 0.0);
    };
    PVN12Summa = core::roundMoney(likmesSumma(12, true));
    // Caption and value are switched together, so a return without 12 % VAT shows neither. The
    // flag is set both ways at each run, which lets the same form print another return afterwards.
    m_pvn12Label->enabled = m_pvn12->enabled = PVN12Summa > 0;
    m_pvn12->caption = PVN12Summa > 0 ? krF("%10.2f", PVN12Summa) : QString();
    Ar0PVNSumma = core::roundMoney(likmesSumma(0, false));
    // Same rule for the amount taxed at 0 %; its text comes from the print handler.
    m_ar0Label->enabled = m_ar0->enabled = Ar0PVNSumma > 0;
    {
        QString t;
        db::Query q(c, QStringLiteral("SELECT NR_PAVADZ FROM O_ATGSADAL WHERE ISATGPAV = :H ORDER BY ISN"));
        q.setParam(u"H", AtgrISN);
        // Collects the waybill numbers of the return's O_ATGSADAL rows in ISN order; without such
        // rows the label is blank.
        for (q.open(); !q.eof(); q.next())
            t += q.field(0).asString() + QLatin1Char(',');
        m_atgriezts->caption = t;
    }
    // the two parties
    const auto isi = [&](const char* k) {
        return IsiDati.isEmpty() ? QString() : IsiDati.value(0, QString::fromLatin1(k)).toString();
    };
    const auto kl = [&](const char16_t* k) { return rinda(k).toString(); };
    // The client's bank name and code are looked up only for a positive key; otherwise both stay
    // blank.
    const int banka = rinda(u"ISBANKA").toInt();
    // Both maps carry the same ten keys, "Nosaukums" plus the names in krLauki. The loop below
    // walks this one and looks the other up by key, so a key missing from klients would print as
    // blank.
    const QMap<QString, QString> firma = {
        {"Nosaukums", isi("ISIORGNOS")}, {"JurAdrese", isi("ISIORGADR")}, {"FaktAdrese", isi("ISIORGTIRADR")},
        {"Talrunis", isi("ISIORGTEL")},  {"Fakss", isi("ISIORGFAKSS")},   {"RegNr", isi("ISIREGNR")},
        {"PvnNr", isi("ISINOD_NR")},     {"Banka", isi("ISIBANKNOS")},    {"BankasKods", isi("ISIBANKKODS")},
        {"Konts", isi("ISINORREKINS")}};
    const QMap<QString, QString> klients = {
        {"Nosaukums", kl(u"KLIENTS")},
        {"JurAdrese", kl(u"ADRESE")},
        {"FaktAdrese", kl(u"ADRESE2")},
        {"Talrunis", kl(u"TELEFONS")},
        {"Fakss", kl(u"FAKSS")},
        {"RegNr", kl(u"REGNR")},
        {"PvnNr", kl(u"PVNKODS")},
        {"Banka",
         banka > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("GNOS"))
                   : QString()},
        {"BankasKods",
         banka > 0 ? GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"), banka, QStringLiteral("KODS"))
                   : QString()},
        {"Konts", kl(u"KONTS")}};
    // Normally the client is the payer and the firm the executor; MainitiRekviziti swaps the two.
    // Each key has to have a label in m_puses for both sides, because the pointer is used without
    // a check.
    for (auto it = firma.begin(); it != firma.end(); ++it) {
        m_puses[QStringLiteral("Maks") + it.key()]->caption =
            MainitiRekviziti ? it.value() : klients[it.key()];
        m_puses[QStringLiteral("Izp") + it.key()]->caption =
            MainitiRekviziti ? klients[it.key()] : it.value();
    }
    // The agent is the firm's contact and stands in the executor's block, so with the parties
    // swapped both caption and name are cleared.
    m_kontakts->caption = MainitiRekviziti ? QString() : QStringLiteral("Kontaktpersona");
    m_kontaktaVards->caption = MainitiRekviziti ? QString() : kl(u"AGENTS");
}
