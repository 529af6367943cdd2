/*
 * Prints the goods lines of issued waybills with prices, sums, markup and discount, and totals
 * them per waybill, client and report. BazesSql computes the line figures in SQL, a
 * calculated-field handler adds the markup, and the totals are kept by hand in three Summas
 * records instead of report sums. PecRindas feeds these records after each line, and the footers
 * print them, pass document sums upward and clear them. This works only while rows arrive sorted
 * by client and waybill, as OrderBy arranges, and after Sagatavot has zeroed the records for the
 * run.
 */
#include "reports/waybills/PrIzrPavIzverstForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

namespace {

// The three factors are pure products, so BazesSql can chain them in any order without extra
// brackets. COALESCE makes a missing percentage a factor of 1; a null would otherwise blank the
// whole price. With CENA 10, PIECENOJ -10, SKONTO_ATL -5 and NODOKLIS 21, the price without VAT is
// 10 * 0.9 * 0.95 = 8.55, and with VAT 8.55 * 1.21 = 10.3455.
const QString Cena = QStringLiteral("O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100)");
const QString Skonto = QStringLiteral("(1 + COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100)");
const QString Pvn = QStringLiteral("(1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100)");

// Rounds before formatting so that a tie goes to the even digit: 2.125 with two decimals gives
// 2.12. The result always shows exactly that many decimals.
QString Teksts(double v, int decimalas) {
    return QString::number(core::roundHalfEven(v, decimalas), 'f', decimalas);
}

} // namespace

TPrIzrPavIzverst::TPrIzrPavIzverst(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrIzrPavIzverst"),
                  QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (IZVĒRSTĀ FORMA)")) {
    BezHronometra = true;
    QuickRep1.printIfEmpty = true;
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    // The inherited header elements are moved and widened to suit the landscape page; an element
    // that does not exist is skipped.
    for (const char* e : {"QRSysData2", "QRSysData1"})
        if (rep::Element* x = QRBand5->element(QString::fromLatin1(e))) x->left += 87;
    if (rep::Element* x = QRBand5->element(QStringLiteral("QRSysData3"))) x->width = 277;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i) :"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                  {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                  {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"},
                  {"KlStrukturvAtlase", "Klientu struktūrvienības :"}},
                 nullptr);

    ReportSQL.addCalcField(QStringLiteral("UzcenSumma"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("UzcenProc"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("ShPrece"), db::FieldType::Text, 200);
    // Markup is the sale sum without VAT less the purchase sum: bought for 80 and sold for 100
    // gives 20, or 25 %. The percentage is 0 when the purchase sum is zero or negative, which also
    // avoids a division by zero. The goods text is cut to 200 characters, the size declared for
    // ShPrece.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const double iep = ds.field(u"IEPSUMMA").asDouble();
        const double uzcen = ds.field(u"SUMMABEZPVN").asDouble() - iep;
        ds.field(u"UzcenSumma").setValue(uzcen);
        ds.field(u"UzcenProc").setValue(iep > 0 ? uzcen * 100 / iep : 0.0);
        QString p = ds.field(u"PRECE").asString().trimmed();
        const QString k = ds.field(u"PRECKOMENT").asString();
        if (!k.isEmpty()) p += QLatin1Char('/') + k;
        ds.field(u"ShPrece").setValue(p.left(200));
    };

    const QString m2 = QStringLiteral("#0.00"), m3 = QStringLiteral("#0.000");
    // The optional last argument names the value element. The purchase and markup columns get such
    // names because the code below finds them by name to attach the hiding; the other columns are
    // looked up by their field.
    const auto sk = [](const char* v, const char* l, double w, const QString& m, const char* n = nullptr) {
        return rep::Column{.caption = QString::fromUtf8(v),
                           .field = QString::fromLatin1(l),
                           .width = w,
                           .align = Qt::AlignRight,
                           .mask = m,
                           .name = n ? QString::fromLatin1(n) : QString()};
    };
    rep::ColumnStyle stils;
    stils.captionHeight = 12;
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    // No totals band is passed, since the totals below come from the Summas records and not from
    // column sums.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, nullptr,
        {{.caption = QStringLiteral("Zovade nosaukums / komentārs"),
          .field = QStringLiteral("ShPrece"),
          .width = 60,
          .stretch = true},
         {.caption = QStringLiteral("Zovade artikuls"), .field = QStringLiteral("ARTIKULS"), .width = 20},
         sk("Iepirkuma cena bez PVN", "IEP_CENA", 16, QStringLiteral("#0.00000"), "QRDBText7"),
         sk("Pārdošanas cena bez PVN", "CENABEZPVN", 16, m3),
         sk("Pārdošanas cena ar PVN", "CENAARPVN", 16, m3),
         sk("Daudzums", "DAUDZUMS", 16, m3),
         sk("Iepirkuma summa bez PVN", "IEPSUMMA", 17, m3, "QRDBText9"),
         sk("Pārd. summa bez PVN", "SUMMABEZPVN", 17, m3),
         sk("Pārd. summa ar PVN", "SUMMAARPVN", 17, m3),
         sk("Uzcenojuma summa", "UzcenSumma", 16, m2, "QRDBText12"),
         sk("Uzcen. %", "UzcenProc", 12, m2),
         sk("Atlaide %", "ATLAIDE", 12, m2),
         sk("Atlaide Summa", "ATLAIDESSUM", 16, m3)},
        stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // a line's purchase figures hidden from a user who may not see them, or not those of marked goods
    for (const char* n : {"QRDBText7", "QRDBText9", "QRDBText12"})
        t.value(QString::fromLatin1(n))->onPrint = [this](QString& s) {
            // Decided anew for each printed line, because the "T" mark belongs to the goods of the
            // current row.
            if (IepirkumaCenaSlepta(ReportSQL.field(u"NERIEPCENUUSER").asString() == QLatin1String("T")))
                s = Slepts;
        };

    // The client group is added first and so encloses the waybill group. Both break on keys and
    // not on names or numbers, so two clients with the same name get separate totals.
    rep::Group* klients =
        QuickRep1.addGroup(QStringLiteral("QRGroup2"), QStringList{QStringLiteral("ISKLIENT")}, 0, 6);
    rep::Group* pavadzime =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISPAVOUT")}, 0, 6);
    rep::Band* pzBeigas = pavadzime->footer();
    pzBeigas->name = QStringLiteral("PavadzimesBeigas");
    rep::Band* klBeigas = klients->footer();
    klBeigas->name = QStringLiteral("KlientaBeigas");
    klBeigas->frame.top = true;
    QRBand4->frame.top = true;
    const QFont treknais = rep::defaultFont(8, true);
    pzBeigas
        ->addExpression(QStringLiteral("lbPavadzime"), 0, 1, 80, 4,
                        [this] {
                            return QVariant(
                                QStringLiteral("Kopā pavadzīmē (pēc dokumenta): ") +
                                ReportSQL.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")) +
                                QLatin1Char(' ') + ReportSQL.field(u"NR_PAVADZ").asString());
                        })
        ->font = treknais;
    klBeigas
        ->addExpression(QStringLiteral("lbKlients"), 0, 1, 100, 4,
                        [this] {
                            return QVariant(QStringLiteral("Kopā klientam : ") +
                                            ReportSQL.field(u"KLIENTS").asString());
                        })
        ->font = treknais;
    QRBand4->addLabel(QStringLiteral("lbKopaAtskaite"), 0, 1, 60, 4, QStringLiteral("Kopā atskaitē :"))
        ->font = treknais;
    // One total shown at three levels: pz, kl and kop name its elements in the waybill, client and
    // report footers. zem is the detail column it is placed under, vertiba picks the Summas
    // member, and iepirkums marks the figures that may have to be hidden.
    struct Kopsumma {
        const char *pz, *kl, *kop, *zem;
        double Summas::*vertiba;
        int decimalas;
        bool iepirkums;
    };
    const Kopsumma kopsummas[] = {
        {"ShPzDaudzums", "ShKlDaudzums", "QRExprDaudzums", "DAUDZUMS", &Summas::daudzums, 3, false},
        {"ShPzIepBezPVN", "ShKlIepBezPVN", "QRExpr6", "QRDBText9", &Summas::iepirkums, 2, true},
        {"ShBezPVNSummaPzIepBezPVN", "ShKlPardBezPVN", "ShAtskPardBezPVN", "SUMMABEZPVN", &Summas::bezPvn, 2,
         false},
        {"ShKopSumma", "ShKlPardArPVN", "ShAtskPardArPVN", "SUMMAARPVN", &Summas::arPvn, 2, false},
        {"ShPzUzcenoj", "ShKlUzcenoj", "QRExpr2", "QRDBText12", &Summas::uzcenojums, 2, true},
        {"ShPzAtlaidesSum", "ShKlAtlaidesSum", "QRExprAtlaide", "ATLAIDESSUM", &Summas::atlaide, 2, false},
    };
    for (const Kopsumma& k : kopsummas) {
        const rep::Element* zem = t.value(QString::fromLatin1(k.zem));
        const std::pair<rep::Band*, Summas*> limeni[] = {
            {pzBeigas, &m_pavadzime}, {klBeigas, &m_klients}, {QRBand4, &m_atskaite}};
        const char* const vardi[] = {k.pz, k.kl, k.kop};
        // Each expression reads its record when the footer prints, not now. The record pointer,
        // member and decimals are captured by value because the loop variables are gone by then;
        // the pointer refers to a member of this report, which must stay in place.
        for (int i = 0; i < 3; ++i) {
            Summas* s = limeni[i].second;
            rep::Element* e = limeni[i].first->addExpression(
                QString::fromLatin1(vardi[i]), zem->left, 1, zem->width, 4,
                [s, v = k.vertiba, d = k.decimalas] { return QVariant(Teksts(s->*v, d)); });
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = treknais;
            // the totals' purchase figures hidden only from a user who may see none
            if (k.iepirkums)
                e->onPrint = [this](QString& s) {
                    if (IepirkumaCenaSlepta(false)) s = Slepts;
                };
        }
    }
    // Totals are gathered after each line, whether or not it was printed, so they do not depend on
    // the line being shown.
    QRBand2->afterPrint = [this](bool izdrukata) { PecRindas(izdrukata); };
    // Only the two sale sums are passed up here, because PecRindas already adds the other four at
    // all three levels and they would count twice. The waybill record is cleared after its footer
    // has printed, and before the client footer reads the sums passed to it.
    pzBeigas->afterPrint = [this](bool) {
        m_klients.bezPvn += m_pavadzime.bezPvn;
        m_klients.arPvn += m_pavadzime.arPvn;
        m_atskaite.bezPvn += m_pavadzime.bezPvn;
        m_atskaite.arPvn += m_pavadzime.arPvn;
        m_pavadzime = {};
    };
    // The report record is not cleared here; it runs on to the last band and is zeroed only in
    // Sagatavot.
    klBeigas->afterPrint = [this](bool) { m_klients = {}; };
}

// Returns false for a name that is not one of these two, leaving both options unchanged.
bool TPrIzrPavIzverst::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana"))
        Apstiprinasana = v.toInt();
    else if (n == QLatin1String("SummaraForma3"))
        SummaraForma3 = v.toBool();
    else
        return false;
    return true;
}

// True when the goods are narrowed by group, by item or by one of the three additional groups.
// PecRindas then may not use the document's own sums, since they also cover lines that the query
// left out.
bool TPrIzrPavIzverst::PrecuAtlase() const {
    return !PrecuGrupuWhere.isEmpty() || !PrecuWhere.isEmpty() || !Papild1GrupuWhere.isEmpty() ||
           !Papild2GrupuWhere.isEmpty() || !Papild3GrupuWhere.isEmpty();
}

QString TPrIzrPavIzverst::BazesSql() const {
    // Gives one row per goods line, so KOPSUMMA and BEZPVNSUMMA of the document repeat on each of
    // its lines and must not be summed by row. ATLAIDESSUM is the VAT-inclusive effect of both
    // percentages: with CENA 10, quantity 2, PIECENOJ -10, SKONTO_ATL -5 and NODOKLIS 21 it is
    // -2.42 + -1.089 = -3.509, exactly the step from 24.2 to SUMMAARPVN 20.691. The text ends
    // inside the WHERE clause and leaves the sorting to OrderBy.
    return QStringLiteral(
               "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_KLPREC.NERIEPCENUUSER, O_PAVOUT.DATUMS, "
               "O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, O_PAVOUT.PZMAINCEN, O_PAVOUT.KOPSUMMA, "
               "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.ISN ISPAVOUT, O_PAVOUT.ISKLIENT, N_KLIENT.GNOS KLIENTS, "
               "O_PRCOUT.IEP_CENA, O_PRCOUT.CENA, O_PRCOUT.DAUDZUMS, O_PRCOUT.PIECENOJ, "
               "O_PRCOUT.NODOKLIS, O_PRCOUT.PRECKOMENT, O_PRCOUT.IEVKODS, ") +
           Cena + QStringLiteral(" * ") + Skonto + QStringLiteral(" CENABEZPVN, ") + Cena +
           QStringLiteral(" * ") + Pvn + QStringLiteral(" * ") + Skonto +
           QStringLiteral(" CENAARPVN, O_PRCOUT.IEP_CENA * O_PRCOUT.DAUDZUMS IEPSUMMA, ") + Cena +
           QStringLiteral(" * O_PRCOUT.DAUDZUMS * ") + Skonto + QStringLiteral(" SUMMABEZPVN, ") + Cena +
           QStringLiteral(" * O_PRCOUT.DAUDZUMS * ") + Pvn + QStringLiteral(" * ") + Skonto +
           QStringLiteral(
               " SUMMAARPVN, O_PRCOUT.CENA * COALESCE(O_PRCOUT.PIECENOJ, 0) / 100 * O_PRCOUT.DAUDZUMS * ") +
           Pvn + QStringLiteral(" + ") + Cena + QStringLiteral(" * O_PRCOUT.DAUDZUMS * ") + Pvn +
           QStringLiteral(" * COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100 ATLAIDESSUM, O_PRCOUT.PIECENOJ ATLAIDE "
                          "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
                          "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT"));
}

// Maps the column names used by the selection conditions to columns of the query. Each target must
// belong to one of the four tables joined in BazesSql. The three agent columns keep their table
// prefix in the name, which tells the agent of the waybill, the goods line and the client apart.
db::ColumnList TPrIzrPavIzverst::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("ISKLSTRV"), QStringLiteral("O_PAVOUT.ISKLSTRV"))
        .add(QStringLiteral("O_PAVOUT.ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("O_PRCOUT.ISPRECAGENTS"), QStringLiteral("O_PRCOUT.ISPRECAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
        .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
    return k;
}

// Returns pointers to this report's own members, so they are valid only as long as the report is.
// A new goods condition has to be added here and in PrecuAtlase, or the waybill totals would still
// take the whole document.
std::vector<const db::Condition*> TPrIzrPavIzverst::Nosacijumi() const {
    return {&NodaluWhere, &KlientuWhere,      &KlGrupuWhere,      &AgentuWhere,       &PrecuGrupuWhere,
            &PrecuWhere,  &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere, &StrukturvWhere};
}

// The groups break whenever a key changes, so the key columns have to be part of the order.
// O_PAVOUT.ISN keeps the lines of two waybills with the same date and number from mixing. The
// argument is ignored, as there is a single order.
QString TPrIzrPavIzverst::OrderBy(int) const {
    // clients by name, each client's waybills whole even when two share a name
    return QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PAVOUT.ISKLIENT, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, "
                          "O_PAVOUT.ISN, O_PRCOUT.ISN");
}

// Without this reset a second run would add to the report totals of the first. The summary form
// switches off just the line band; its footers still print.
void TPrIzrPavIzverst::Sagatavot() {
    m_pavadzime = m_klients = m_atskaite = {};
    QRBand2->enabled = !SummaraForma3;
}

// Runs once per goods line, while ReportSQL still stands on it.
void TPrIzrPavIzverst::PecRindas(bool izdrukata) {
    const auto f = [this](const char16_t* n) { return ReportSQL.field(QStringView(n)).asDouble(); };
    for (Summas* s : {&m_pavadzime, &m_klients, &m_atskaite}) {
        s->daudzums += f(u"DAUDZUMS");
        s->iepirkums += f(u"IEPSUMMA");
        s->uzcenojums += f(u"UzcenSumma");
        s->atlaide += f(u"ATLAIDESSUM");
    }
    // without a goods-side choice the waybill counts whole, as the document says; with one only its lines
    if (!PrecuAtlase()) {
        // Assigned, not added, because the document sums repeat on every line: a waybill of three
        // lines with BEZPVNSUMMA 100 stays at 100 instead of growing to 300. The footer passes it
        // upward once.
        m_pavadzime.bezPvn = f(u"BEZPVNSUMMA");
        m_pavadzime.arPvn = f(u"KOPSUMMA");
    } else {
        // Here the values belong to single lines, so they are added: selected lines of 30 and 20
        // give 50, even if the document says 100.
        m_pavadzime.bezPvn += f(u"SUMMABEZPVN");
        m_pavadzime.arPvn += f(u"SUMMAARPVN");
    }
    // A line that was not printed still counts in the totals but gets no row in the export.
    if (izdrukata) EksportetRindu();
}

// These names are the keys EksportaRinda writes to, and some differ from the query's fields, such
// as SUMBEZPVN for SUMMABEZPVN. A column added or renamed here needs the same change there.
void TPrIzrPavIzverst::EksportaKolonnas(TExcelExport& x) {
    const std::pair<const char*, int> kolonnas[] = {
        {"ARTIKULS", 1},  {"NOSAUKUMS", 1},  {"DATUMS", 11},   {"IEP_CENA", 6},   {"CENA", 6},
        {"DAUDZUMS", 6},  {"KLIENTS", 1},    {"UZCEN_SUM", 6}, {"NR_PAVADZ", 1},  {"PZ_SERIJA", 1},
        {"UzcenProc", 6}, {"CENABEZPVN", 6}, {"CENAARPVN", 6}, {"IEPSUMMA", 6},   {"SUMBEZPVN", 6},
        {"SUMARPVN", 6},  {"ATLAIDESUM", 6}, {"NODOKLIS", 6},  {"PRECKOMENT", 1}, {"LIETOTAJS", 1}};
    for (const auto& [n, v] : kolonnas)
        x.AddColumn(QString::fromLatin1(n), v);
}

void TPrIzrPavIzverst::EksportaRinda(TExcelExport& x) {
    const auto f = [this](const char16_t* n) { return ReportSQL.field(QStringView(n)); };
    // The same rule as for the printed line, worked out once for the row.
    const bool slepts = IepirkumaCenaSlepta(f(u"NERIEPCENUUSER").asString() == QLatin1String("T"));
    // Writes an explicitly empty cell when tukss is set, so a hidden or absent figure does not
    // appear as 0.
    const auto skaitlis = [&](const char* k, const char16_t* l, bool tukss = false) {
        const double v = f(l).asDouble();
        if (tukss)
            x.SetTukss(QString::fromLatin1(k));
        else
            x.SetSkaitlis(QString::fromLatin1(k), v);
    };
    x.SetValue(QStringLiteral("ARTIKULS"), f(u"ARTIKULS").asString());
    x.SetValue(QStringLiteral("NOSAUKUMS"), f(u"PRECE").asString());
    x.SetValue(QStringLiteral("PRECKOMENT"), f(u"PRECKOMENT").asString());
    x.SetValue(QStringLiteral("DATUMS"), f(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")));
    // A purchase price closer to zero than 0.000001 is left empty as well; the tolerance stands in
    // for an exact comparison of doubles. IEPSUMMA below follows the same rule.
    skaitlis("IEP_CENA", u"IEP_CENA", slepts || std::abs(f(u"IEP_CENA").asDouble()) < 0.000001);
    // The price as stored on the line, before the two percentages and VAT; CENABEZPVN and
    // CENAARPVN hold the results after them.
    skaitlis("CENA", u"CENA");
    skaitlis("DAUDZUMS", u"DAUDZUMS");
    x.SetValue(QStringLiteral("KLIENTS"), f(u"KLIENTS").asString());
    skaitlis("UZCEN_SUM", u"UzcenSumma", slepts);
    x.SetValue(QStringLiteral("NR_PAVADZ"), f(u"NR_PAVADZ").asString());
    x.SetValue(QStringLiteral("PZ_SERIJA"), f(u"PZ_SERIJA").asString());
    skaitlis("UzcenProc", u"UzcenProc");
    skaitlis("CENABEZPVN", u"CENABEZPVN");
    skaitlis("CENAARPVN", u"CENAARPVN");
    skaitlis("IEPSUMMA", u"IEPSUMMA", slepts || std::abs(f(u"IEPSUMMA").asDouble()) < 0.000001);
    skaitlis("SUMBEZPVN", u"SUMMABEZPVN");
    skaitlis("SUMARPVN", u"SUMMAARPVN");
    skaitlis("ATLAIDESUM", u"ATLAIDESSUM");
    skaitlis("NODOKLIS", u"NODOKLIS");
    x.SetValue(QStringLiteral("LIETOTAJS"), f(u"IEVKODS").asString());
}
