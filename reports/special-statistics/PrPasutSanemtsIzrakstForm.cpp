/*
 * Prints, for a goods item or a goods group, the quantities ordered, issued, received and returned
 * by month, and for items also the stock at the month's end. PirmsVaicajuma joins four similar
 * queries into one, with a FLAG telling the parts apart, so a result row is one key, one date and
 * one part. Sagatavot walks the result once to note each row's month column and whether it opens a
 * new key, and loads the stock. While printing, every sum asks Vertiba what the current row adds
 * to its cell. The notes are found by row number, so Sagatavot has to run after the query and
 * before the printing.
 */
#include "reports/special-statistics/PrPasutSanemtsIzrakstForm.h"

#include <algorithm>

#include "common/helpers/Datumi.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/special-statistics/GrupuAtlikumiDati.h"

namespace {

const double PsNosPlatums = 40, PsMenPlatums = 17.5, PsKopPlatums = 20, PsRindasAugstums = 4;

// Left edge of month column c: column 0 starts at 40, column 2 at 40 + 2 * 17.5 = 75. With c =
// Menesi it gives the place of the total column.
double PsKolonnasX(int c) {
    return PsNosPlatums + c * PsMenPlatums;
}

// One of the four parts: its lines and header tables, the line's key to the header, its date column,
// and whether the header carries a buyer's or supplier's client that the client-group choice restricts.
struct PsDala {
    // Written into the query as FLAG and compared in Vertiba with the number of the printed line.
    int flag;
    const char *rindas, *galva, *saite, *datums;
    bool arKlGrupu;
};
// Received goods are placed by DAT_SANEM, the other parts by DATUMS. The chosen date goes into the
// select list, the period condition and the grouping, so it also decides the month column.
const PsDala PsDalas[] = {
    {TPrPasutSanemtsIzrakst::Pasutits, "O_PASPRC", "O_PASPAV", "ISPASPAV", "O_PASPAV.DATUMS", true},
    {TPrPasutSanemtsIzrakst::Izrakstits, "O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "O_PAVOUT.DATUMS", true},
    {TPrPasutSanemtsIzrakst::Sanemts, "O_PRECE", "O_PAVADZ", "ISPAVADZ", "O_PAVADZ.DAT_SANEM", false},
    {TPrPasutSanemtsIzrakst::Atgriezts, "O_ATGPRC", "O_ATGPAV", "ISATGPAV", "O_ATGPAV.DATUMS", true},
};

// The same filter names lead to different tables in each part. ISKLGRUPA points to N_KLIENT, which
// is joined only when the client-group condition applies, so that condition must not reach a part
// without the join.
db::ColumnList PsDalasKolonnas(const PsDala& d) {
    const QString g = QString::fromLatin1(d.galva), r = QString::fromLatin1(d.rindas);
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), g + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), r + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("ISAGENTS"), g + QStringLiteral(".ISAGENTS"))
        .add(QStringLiteral("ISKLIENT"), g + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    return k;
}

// In the order of the line index v in the constructor, the same as the suffixes in vardi.
const char* const PsRinduTeksti[] = {
    "Pasūtīts :", "Izraksīts:", "Saņemts:", "Atgriezts:", "Preču atlikums uz 30. datumu"};

} // namespace

// Builds the layout and a pair of sums for each cell, one for the block and one for the whole
// report. Month headings stay empty until Sagatavot knows the period.
TPrPasutSanemtsIzrakst::TPrPasutSanemtsIzrakst(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrPasutSanemtsIzrakst"),
                  QStringLiteral("PASŪTĪTS, REALIZĒTS, SAŅEMTS MĒNEŠU GRIEZUMĀ")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;

    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(i):"},
                  {"PrecuGrupuAtlase", "Preču grupa (s):"},
                  {"PrecuAtlase", "Prece (s):"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"}},
                 nullptr);

    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(7);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3
        ->addLabel(QStringLiteral("NosaukumsTitle"), 0, 1, PsNosPlatums, 8,
                   QStringLiteral("Zovade / grupas nosaukums"))
        ->font = virsraksti;
    QRBand3->element(QStringLiteral("NosaukumsTitle"))->stretch = true;
    rep::Element* men = QRBand3->addLabel(QStringLiteral("MenesiTitle"), PsNosPlatums, 0.5,
                                          Menesi * PsMenPlatums, 4, QStringLiteral("MĒNEŠI"));
    men->font = virsraksti;
    men->align = Qt::AlignHCenter | Qt::AlignTop;
    for (int c = 0; c < Menesi; ++c) {
        rep::Element* e = QRBand3->addLabel(QStringLiteral("MEN_%1TXT").arg(c + 1), PsKolonnasX(c), 5,
                                            PsMenPlatums, 4, QString());
        e->font = virsraksti;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    rep::Element* kop = QRBand3->addLabel(QStringLiteral("KopaTitle"), PsKolonnasX(Menesi), 5, PsKopPlatums,
                                          4, QStringLiteral("Kopā"));
    kop->font = virsraksti;
    kop->align = Qt::AlignRight | Qt::AlignTop;

    // the rows print nothing themselves: a block per goods item (or group) by its key
    QRBand2->height = 0;
    // A block ends when the key changes from one row to the next, so a key's rows have to be
    // adjacent; OrderBy takes care of that. The footer's 5 * 4 + 1 = 21 holds the five lines.
    QRGrupa = QuickRep1.addGroup(
        QStringLiteral("QRGrupa"),
        [this] { return QVariant(qlonglong(m_kolonnas(ReportSQL, KolIsn).value().toInt64())); }, 5,
        5 * PsRindasAugstums + 1);
    rep::Band* galva = QRGrupa->header();
    galva->name = QStringLiteral("GrupasGalva");
    galva->addField(QStringLiteral("ARTIKULS"), 0, 0.5, 30, 4, QStringLiteral("ARTIKULS"))->font =
        rep::defaultFont(8, true);
    galva->addField(QStringLiteral("PRECE"), 31, 0.5, 200, 4, QStringLiteral("PRECE"))->font =
        rep::defaultFont(8, true);
    GrupasBeigas = QRGrupa->footer();
    GrupasBeigas->name = QStringLiteral("GrupasBeigas");
    QRBand4->height = 5 * PsRindasAugstums + 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 0.5, PsNosPlatums, 4, QStringLiteral("Kopā :"))->font =
        virsraksti;
    // Vertiba receives v + 1 and compares it with FLAG and Atlikums, so the line numbers have to
    // run from 1 in this order.
    const QString vardi[] = {QStringLiteral("PAS"), QStringLiteral("IZR"), QStringLiteral("SAN"),
                             QStringLiteral("ATGR"), QStringLiteral("ATL")};
    for (int v = 0; v < 5; ++v) {
        const double y = v * PsRindasAugstums;
        GrupasBeigas
            ->addLabel(QStringLiteral("Gr%1Teksts").arg(vardi[v]), 0, y, PsNosPlatums, 4,
                       QString::fromUtf8(PsRinduTeksti[v]))
            ->font = teksts;
        QRBand4
            ->addLabel(QStringLiteral("Kop%1Teksts").arg(vardi[v]), 0, y + 5, PsNosPlatums, 4,
                       QString::fromUtf8(PsRinduTeksti[v]))
            ->font = teksts;
        // One step more than there are months: the last one makes the total column. For the
        // ordered line the names run from MEN_1_PAS to KOPA_PAS, with Gr before them in the block
        // and Kop in the summary.
        for (int c = 0; c <= Menesi; ++c) {
            const QString lauks = c < Menesi ? QStringLiteral("MEN_%1_%2").arg(c + 1).arg(vardi[v])
                                             : QStringLiteral("KOPA_") + vardi[v];
            // One function feeds both sums, so the summary is built from the same row amounts as
            // the blocks.
            const auto vertiba = [this, v, c] { return Vertiba(v + 1, c); };
            const double x = PsKolonnasX(c), w = c < Menesi ? PsMenPlatums : PsKopPlatums;
            rep::Sum* g = QuickRep1.addSum(QStringLiteral("Gr") + lauks, vertiba, QRGrupa);
            g->includeSuppressed = true;
            rep::Element* e =
                GrupasBeigas->addSum(QStringLiteral("Gr") + lauks, x, y, w, 4, g, QStringLiteral("#0.000"));
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = teksts;
            rep::Sum* s = QuickRep1.addSum(QStringLiteral("Kop") + lauks, vertiba);
            s->includeSuppressed = true;
            rep::Element* k =
                QRBand4->addSum(QStringLiteral("Kop") + lauks, x, y + 5, w, 4, s, QStringLiteral("#0.000"));
            k->align = Qt::AlignRight | Qt::AlignTop;
            k->font = teksts;
        }
    }
}

// Returns false for a name it does not know. The query groups by goods group only for the value 1,
// and the stock is read only for the value 0.
bool TPrPasutSanemtsIzrakst::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Grupesana"))
        Grupesana = v.toInt();
    else if (n == QLatin1String("AtlikumaNodala"))
        AtlikumaNodala = v.toInt();
    else
        return false;
    return true;
}

// Composes one SELECT per part. All four need the same columns in the same order for the UNION,
// and OrderBy counts on that order: ISN, PRECE, DATUMS, DAUDZUMS, FLAG, ARTIKULS.
void TPrPasutSanemtsIzrakst::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    db::Condition atlase, arKlGrupu;
    for (const db::Condition* c : {&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &AgentuWhere, &KlientuWhere,
                                   &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere})
        atlase.add(*c);
    // The common filter with the client group added. Parts that cannot be restricted by client
    // group use the plain one.
    arKlGrupu.add(atlase).add(KlGrupuWhere);
    const bool grupas = Grupesana == 1;
    QStringList dalas;
    for (const PsDala& d : PsDalas) {
        const QString r = QString::fromLatin1(d.rindas), g = QString::fromLatin1(d.galva),
                      datums = QString::fromLatin1(d.datums);
        const bool klGrupa = d.arKlGrupu && !KlGrupuWhere.isEmpty();
        QString s = grupas ? QStringLiteral("SELECT N_PRGRUP.ISN, N_PRGRUP.GNOS PRECE, ")
                           : QStringLiteral("SELECT N_KLPREC.ISN, N_KLPREC.GNOS PRECE, ");
        s += datums + QStringLiteral(" DATUMS, SUM(%1.DAUDZUMS) DAUDZUMS, %2 FLAG, ").arg(r).arg(d.flag);
        // Groups have no article, but the column has to be there for the UNION and for reading the
        // row, so a blank stands in its place.
        s +=
            grupas ? QStringLiteral("CAST(' ' AS VARCHAR(1)) ARTIKULS") : QStringLiteral("N_KLPREC.ARTIKULS");
        s += QStringLiteral(" FROM %1 JOIN %2 ON %2.ISN = %1.%3 JOIN N_KLPREC ON N_KLPREC.ISN = %1.ISPRECE")
                 .arg(r, g, QString::fromLatin1(d.saite));
        if (grupas) s += QStringLiteral(" JOIN N_PRGRUP ON N_PRGRUP.ISN = N_KLPREC.ISPRGRUPA");
        if (klGrupa) s += QStringLiteral(" JOIN N_KLIENT ON N_KLIENT.ISN = %1.ISKLIENT").arg(g);
        s += QStringLiteral(" WHERE ") + datums + QStringLiteral(" BETWEEN :DATNO AND :DATLIDZ");
        s += (klGrupa ? arKlGrupu : atlase).andSql(PsDalasKolonnas(d));
        // Grouping by date as well gives one row per key and date; the months are put together
        // later by the sums.
        s += grupas ? QStringLiteral(" GROUP BY N_PRGRUP.ISN, N_PRGRUP.GNOS, ") + datums
                    : QStringLiteral(" GROUP BY N_KLPREC.ISN, N_KLPREC.GNOS, ") + datums +
                          QStringLiteral(", N_KLPREC.ARTIKULS");
        dalas << s;
    }
    // UNION drops equal rows, and FLAG is what keeps the parts apart: without it, 5 ordered and 5
    // issued of one item on one day would become a single row.
    m_sql = dalas.join(QStringLiteral(" UNION "));
    // Taken from the wider filter, since the joined statement has to receive the values of all its
    // parts.
    m_parametri = arKlGrupu.params();
}

QString TPrPasutSanemtsIzrakst::OrderBy(int) const {
    // a key's rows stay together also when two items share an article and a name
    return Grupesana == 1 ? QStringLiteral(" ORDER BY 2, 1, 3") : QStringLiteral(" ORDER BY 6, 2, 1, 3");
}

void TPrPasutSanemtsIzrakst::Parametri() {
    TPrAtskaite::Parametri();
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// Prepares what Vertiba looks up. The lists are cleared before the check for an open query, so
// without one Vertiba returns 0 instead of using notes of an earlier run.
void TPrPasutSanemtsIzrakst::Sagatavot() {
    const int pirmais = MenesaNr(DatumsNo), pedejais = MenesaNr(DatumsLidz);
    for (int c = 0; c < Menesi; ++c) {
        const int r = pirmais + c;
        // month number without a leading zero, a point and the year
        const int menesis = (r - 1) % 12 + 1, gads = (r - 1) / 12;
        QuickRep1.element(QStringLiteral("MEN_%1TXT").arg(c + 1))->caption =
            r <= pedejais ? QStringLiteral("%1.%2").arg(menesis).arg(gads) : QString();
    }
    m_rindasMenesis.clear();
    m_pirmaRinda.clear();
    m_atlikumi.clear();
    if (!ReportSQL.active()) return;
    // The number of months in the period, held between 0 and Menesi. November 2024 to February
    // 2025 is 24302 - 24299 + 1 = 4, as long as Menesi is not smaller.
    const int menesi = std::min(Menesi, std::max(0, pedejais - pirmais + 1));
    // the stock at every month's end, months without documents of an item too: the department's
    // balance list once per month, not a procedure call per goods item and month
    std::array<QHash<qint64, double>, Menesi> atlikumi;
    ui::IProgress& gaita = QuickRep1.progress();
    // Stock is read only for items and with a department chosen; otherwise the lists stay empty
    // and the stock line shows zeros.
    if (Grupesana == 0 && AtlikumaNodala != 0)
        for (int c = 0; c < menesi; ++c) {
            atlikumi[size_t(c)] =
                NodalasPrecuAtlikumi(Savienojums(), &Lasisana(), AtlikumaNodala,
                                     MenesaPedejaDiena(PieskaititMenesus(c, MenesaPirmaDiena(DatumsNo))));
            gaita.tick();
        }
    qint64 iepriekseja = -1;
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const int m = MenesaNr(m_kolonnas(ReportSQL, KolDatums).asDate()) - pirmais;
        // Both lists get one entry per row, so their index is the row number. A month outside the
        // columns is stored as -1, which makes Vertiba pass over the row.
        m_rindasMenesis.push_back(m >= 0 && m < Menesi ? m : -1);
        const qint64 k = m_kolonnas(ReportSQL, KolIsn).value().toInt64();
        m_pirmaRinda.push_back(k != iepriekseja);
        if (Grupesana == 0 && k != iepriekseja && !m_atlikumi.contains(k)) {
            std::array<double, Menesi> a{};
            for (int c = 0; c < menesi; ++c)
                a[size_t(c)] = atlikumi[size_t(c)].value(k);
            // Months not read, and items missing from a month's list, keep 0.
            m_atlikumi.insert(k, a);
        }
        iepriekseja = k;
    }
    ReportSQL.first();
}

// Returns what the current row adds to one cell, 0 for the cells it does not belong to. A row of 5
// ordered in the third month gives 5 to that month's ordered cell and to the ordered total, and 0
// elsewhere.
double TPrPasutSanemtsIzrakst::Vertiba(int veids, int kolonna) {
    const int rinda = ReportSQL.row();
    if (rinda < 0 || size_t(rinda) >= m_rindasMenesis.size()) return 0;
    if (veids == Atlikums) {
        // The stock belongs to the item, not to a document row, but the sums add up all rows.
        // Counting it on the first row only keeps a stock of 10 with three rows at 10 instead of
        // 30.
        if (!m_pirmaRinda[size_t(rinda)]) return 0;
        const auto i = m_atlikumi.constFind(m_kolonnas(ReportSQL, KolIsn).value().toInt64());
        if (i == m_atlikumi.cend()) return 0;
        if (kolonna < Menesi) return (*i)[size_t(kolonna)];
        double kopa = 0;
        for (double a : *i)
            kopa += a;
        return kopa;
    }
    const int m = m_rindasMenesis[size_t(rinda)];
    if (m < 0 || m_kolonnas(ReportSQL, KolFlag).value().toInt() != veids) return 0;
    // The total column, kolonna = Menesi, passes this test for every month and so collects the
    // whole line.
    if (kolonna < Menesi && kolonna != m) return 0;
    return m_kolonnas(ReportSQL, KolDaudzums).asDouble();
}
