/*
 * Prints a cross table of quantity and value, with goods items or goods groups as lines and up to
 * five client groups as columns, plus a total. PirmsVaicajuma assembles the SQL from a sales part
 * and, if asked, a negative returns part. After the query is opened, Sagatavot picks the client
 * groups and stores their keys in GrupuISN. Vertiba compares each row with those keys to decide
 * which column it feeds, and the group footer prints the sums. Printing and export both rely on
 * Sagatavot having run for the current result.
 */
#include "reports/special-statistics/PrSpecZovadeKlGrupasForm.h"

#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"

#include <algorithm>

namespace {

const double ArtPlatums = 24, NosPlatums = 60, DaudzPlatums = 14, SumPlatums = 16;

// Each column pair takes 14 + 16 + 1 = 31, so KolonnasX(0) is 86 and the total, KolonnasX(5),
// starts at 241.
double KolonnasX(int q) {
    return ArtPlatums + 1 + NosPlatums + 1 + q * (DaudzPlatums + SumPlatums + 1);
}

// One part of the sales: the lines of the sales waybills or, taken back from buyers, of the returns
// (negative), per goods item or per goods group and client group.
QString Dala(bool atgriesana, int detalizacija, int apstiprinasana, const QString& atlase) {
    // r is the table of lines and g the table of documents; the rest of the text is built around
    // these two names.
    const QString r = atgriesana ? QStringLiteral("O_ATGPRC") : QStringLiteral("O_PRCOUT");
    const QString g = atgriesana ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
    // Both parts must give the same columns in the same order, since they are joined by UNION ALL
    // and OrderBy counts positions. In group mode a cast empty text takes the place of the
    // article.
    QString s = detalizacija == 1
                    ? QStringLiteral("SELECT CAST('' AS VARCHAR(16)) ARTIKULS, N_PRGRUP.GNOS PRECE, ")
                    : QStringLiteral("SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, ");
    // Returns are multiplied by -1 in quantity and value, so plain adding gives the net figure: 10
    // sold and 2 taken back come to 8.
    if (atgriesana)
        s += QStringLiteral(
            "SUM(O_ATGPRC.DAUDZUMS)*-1 DAUDZUMS, "
            "SUM(O_ATGPRC.CENA*O_ATGPRC.DAUDZUMS*(1+O_ATGPRC.PIECENOJ/100)*(1+O_ATGPRC.NODOKLIS/100))"
            "*-1 SUMMA, ");
    else
        s += QStringLiteral(
            "SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
            "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/100)*(1+O_PRCOUT.NODOKLIS/100))"
            "*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) SUMMA, ");
    s += QStringLiteral("N_KLPREC.ISPRGRUPA, N_KLIENT.ISKLGRUPA, N_KLGRUP.GNOS KLGRUPA, ");
    // In group mode no single item stands for the line, so the key is a constant 0 and the report
    // groups by ISPRGRUPA instead.
    s += detalizacija == 1 ? QStringLiteral("0 ISPRECE") : r + QStringLiteral(".ISPRECE");
    // These are inner joins: a line whose client has no matching client group is left out of the
    // report.
    s +=
        QStringLiteral(
            " FROM %1 JOIN %2 ON %2.ISN = %1.%3 JOIN N_KLPREC ON %1.ISPRECE = N_KLPREC.ISN "
            "JOIN N_KLIENT ON %2.ISKLIENT = N_KLIENT.ISN JOIN N_KLGRUP ON N_KLIENT.ISKLGRUPA = N_KLGRUP.ISN ")
            .arg(r, g, atgriesana ? QStringLiteral("ISATGPAV") : QStringLiteral("ISPAVOUT"));
    // Joined only in group mode, where its name is printed; joining it for items too would drop
    // those without a matching goods group.
    if (detalizacija == 1) s += QStringLiteral("JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN ");
    s += QStringLiteral("WHERE %1.DATUMS BETWEEN :DATNO AND :DATLIDZ").arg(g);
    if (atgriesana) s += QStringLiteral(" AND O_ATGPAV.FROM_WHAT = 2");
    // atlase is either empty or already starts with AND, so it can be appended as it is.
    s += ApstiprinasanasWhere(apstiprinasana, g) + atlase;
    // a line is a goods item (or group) by its key, so two of one name stay apart
    s += detalizacija == 1
             ? QStringLiteral(" GROUP BY N_PRGRUP.GNOS, N_KLPREC.ISPRGRUPA, N_KLIENT.ISKLGRUPA, "
                              "N_KLGRUP.GNOS, %1.ISPRECE")
                   .arg(r)
             : QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_KLPREC.ISPRGRUPA, "
                              "N_KLIENT.ISKLGRUPA, N_KLGRUP.GNOS, %1.ISPRECE")
                   .arg(r);
    return s;
}

// The same condition names must resolve to the sales tables in one part and the returns tables in
// the other. The agent of the document and the agent of the client are separate columns.
db::ColumnList DalasKolonnas(bool atgriesana) {
    const QString g = atgriesana ? QStringLiteral("O_ATGPAV") : QStringLiteral("O_PAVOUT");
    const QString r = atgriesana ? QStringLiteral("O_ATGPRC") : QStringLiteral("O_PRCOUT");
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), g + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), g + QStringLiteral(".ISKLIENT"))
        .add(QStringLiteral("ISPRECE"), r + QStringLiteral(".ISPRECE"))
        .add(QStringLiteral("ISAGENTS"), g + QStringLiteral(".ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    return k;
}

} // namespace

TPrSpecZovadeKlGrupas::TPrSpecZovadeKlGrupas(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrSpecZovadeKlGrupas"),
                  QStringLiteral("Realizācija par precēm un klientu grupām")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;

    rep::Element* atgr = QRBand5->addLabel(QStringLiteral("shAtgrLabel"), 0, 4, 110, 4, QString());
    // Evaluated when printed, because ArAtgriesanu is set only after construction.
    atgr->onPrint = [this](QString& t) {
        t = ArAtgriesanu ? QStringLiteral("Ņemt vērā atgriešanu") : QStringLiteral("Neņemt vērā atgriešanu");
    };

    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"KlientuGrupasAtlase", "Klientu grupa(-s) :"},
                  {"AgentuAtlase", "Aģents(-i) :"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"}},
                 nullptr);

    const QFont virsraksti = rep::defaultFont(8, true);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    const auto virsraksts = [&](const QString& vards, double x, double y, double w, const QString& t,
                                Qt::Alignment a = Qt::AlignLeft | Qt::AlignTop) {
        rep::Element* e = QRBand3->addLabel(vards, x, y, w, 4, t);
        e->font = virsraksti;
        e->align = a;
        return e;
    };
    virsraksts(QStringLiteral("ArtikulsTitle"), 0, 1, ArtPlatums, QStringLiteral("Zovade artikuls"))
        ->stretch = true;
    virsraksts(QStringLiteral("shPreceGrupaTitle"), ArtPlatums + 1, 1, NosPlatums,
               QStringLiteral("Zovade nosaukums"));
    // Runs one step past the five client groups; the sixth pair is the total. Captions of the
    // first five stay empty until Sagatavot knows the groups.
    for (int q = 0; q <= Kolonnas5; ++q) {
        const double x = KolonnasX(q);
        virsraksts(q < Kolonnas5 ? QStringLiteral("GR_%1").arg(q + 1) : QStringLiteral("KopaTitle"), x, 0.5,
                   DaudzPlatums + SumPlatums, q < Kolonnas5 ? QString() : QStringLiteral("Kopā "),
                   Qt::AlignHCenter | Qt::AlignTop);
        virsraksts(QStringLiteral("DaudzTitle%1").arg(q + 1), x, 5, DaudzPlatums, QStringLiteral("Daudz."),
                   Qt::AlignRight | Qt::AlignTop);
        virsraksts(QStringLiteral("SummaTitle%1").arg(q + 1), x + DaudzPlatums, 5, SumPlatums,
                   QStringLiteral("Summa"), Qt::AlignRight | Qt::AlignTop);
    }

    // the rows never print: one line per goods item (or group), by its key
    QRBand2->height = 0;
    // The key is chosen while the report runs, so one layout serves both levels of detail. It
    // relies on OrderBy keeping equal keys adjacent, as a key that came back later would start a
    // second line.
    QRGrupa = QuickRep1.addGroup(
        QStringLiteral("QRGrupa"),
        [this] {
            return QVariant(qlonglong(
                m_kolonnas(ReportSQL, Detalizacija == 1 ? KolIsPrGrupa : KolIsPrece).value().toInt64()));
        },
        0, 5);
    QRGrupasBeigas = QRGrupa->footer();
    QRGrupasBeigas->name = QStringLiteral("QRGrupasBeigas");
    const QFont teksts = rep::defaultFont(8);
    // An expression and not a plain field, since GrupaArtikulaVieta may put the goods group's name
    // in this column.
    QRGrupasBeigas
        ->addExpression(QStringLiteral("ShArtikuls"), 0, 0.5, ArtPlatums, 4,
                        [this] { return QVariant(Artikuls()); })
        ->font = teksts;
    QRGrupasBeigas
        ->addField(QStringLiteral("PRECE"), ArtPlatums + 1, 0.5, NosPlatums, 4, QStringLiteral("PRECE"))
        ->font = teksts;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4
        ->addLabel(QStringLiteral("KopaTeksts"), 0, 1, ArtPlatums + NosPlatums, 4, QStringLiteral("Kopā :"))
        ->font = virsraksti;
    for (int q = 0; q <= Kolonnas5; ++q) {
        const QString daudz = q < Kolonnas5 ? QStringLiteral("SK_%1").arg(q + 1) : QStringLiteral("SkKopa");
        const QString summa = q < Kolonnas5 ? QStringLiteral("SUM_%1").arg(q + 1) : QStringLiteral("SumKopa");
        const double x = KolonnasX(q);
        // Each pass builds one half of the pair, either quantity or value: element name, offset,
        // width, the array that keeps the group sum, and the source column. The callback copies q
        // and kolonna, as it runs after the loop is gone.
        for (const auto& [lauks, dx, w, kur, kolonna] :
             {std::tuple{daudz, 0.0, DaudzPlatums, &m_rindasDaudz, int(KolDaudzums)},
              std::tuple{summa, DaudzPlatums, SumPlatums, &m_rindasSum, int(KolSumma)}}) {
            // the row's figure in column q (in the total: in any of the five), 0 elsewhere
            const auto vertiba = [this, q, kolonna = kolonna] { return Vertiba(q, kolonna); };
            rep::Sum* rinda = QuickRep1.addSum(QStringLiteral("Gr") + lauks, vertiba, QRGrupa);
            // The rows have no height, so their figures are counted only because suppressed rows
            // are included.
            rinda->includeSuppressed = true;
            (*kur)[size_t(q)] = rinda;
            rep::Element* e = QRGrupasBeigas->addSum(QStringLiteral("Gr") + lauks, x + dx, 0.5, w, 4, rinda,
                                                     QStringLiteral("#0.00"));
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = teksts;
            // Uses the same callback without a group, so the bottom line adds up exactly the
            // figures shown in the lines above.
            rep::Sum* visas = QuickRep1.addSum(QStringLiteral("Kop") + lauks, vertiba);
            visas->includeSuppressed = true;
            rep::Element* s = QRBand4->addSum(QStringLiteral("Kop") + lauks, x + dx, 1, w, 4, visas,
                                              QStringLiteral("#0.00"));
            s->align = Qt::AlignRight | Qt::AlignTop;
            s->font = virsraksti;
        }
    }
    EksportaRindasJosla(QRGrupasBeigas);
}

// Returns false for a name it does not know. Detalizacija 1 means lines per goods group; any other
// value gives lines per goods item.
bool TPrSpecZovadeKlGrupas::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Apstiprinasana"))
        Apstiprinasana = v.toInt();
    else if (n == QLatin1String("GrupaArtikulaVieta"))
        GrupaArtikulaVieta = v.toBool();
    else if (n == QLatin1String("Detalizacija"))
        Detalizacija = v.toInt();
    else if (n == QLatin1String("ArAtgriesanu"))
        ArAtgriesanu = v.toBool();
    else
        return false;
    return true;
}

void TPrSpecZovadeKlGrupas::PirmsVaicajuma() {
    m_kolonnas.Notirit();
    db::Condition atlase;
    for (const db::Condition* c :
         {&NodaluWhere, &PrecuGrupuWhere, &KlientuWhere, &PrecuWhere, &AgentuWhere, &KlGrupuWhere})
        atlase.add(*c);
    // Built separately for each part because the columns differ, and left empty without conditions
    // so that no dangling AND remains.
    const auto dalasAtlase = [&](bool atgr) {
        return atlase.isEmpty() ? QString() : QStringLiteral(" AND ") + atlase.sql(DalasKolonnas(atgr));
    };
    m_sql = Dala(false, Detalizacija, Apstiprinasana, dalasAtlase(false));
    // ALL matters here: in group mode two goods items with one piece for 5.00 each give identical
    // rows, and a plain UNION would keep just one of them.
    if (ArAtgriesanu)
        m_sql += QStringLiteral(" UNION ALL ") + Dala(true, Detalizacija, Apstiprinasana, dalasAtlase(true));
    // One set of values is enough, since both parts come from the same condition and use the same
    // parameter names.
    m_parametri = atlase.params();
    QuickRep1.element(QStringLiteral("shPreceGrupaTitle"))->caption =
        Detalizacija == 1 ? QStringLiteral("Preču grupas nosaukums") : QStringLiteral("Zovade nosaukums");
}

// Positions refer to the SELECT list in Dala: 1 is the article, 2 the name, 5 the goods group's
// key, 7 the client group's name and 8 the item's key. Moving a column there changes the sorting
// here.
QString TPrSpecZovadeKlGrupas::OrderBy(int kartosana) const {
    // each line's rows together by its key, then by the client group's name
    if (Detalizacija == 1) return QStringLiteral(" ORDER BY 2, 5, 7");
    return kartosana == 0 ? QStringLiteral(" ORDER BY 1, 2, 8, 7") : QStringLiteral(" ORDER BY 2, 1, 8, 7");
}

// The base class call is kept and the selection's own values are added after it.
void TPrSpecZovadeKlGrupas::Parametri() {
    TPrAtskaite::Parametri();
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

void TPrSpecZovadeKlGrupas::Sagatavot() {
    // Keys, names and captions of the previous run are wiped first, so a run with fewer client
    // groups leaves no old heading behind.
    GrupuISN.fill(0);
    GrupuNosaukumi.fill(QString());
    for (int q = 1; q <= Kolonnas5; ++q)
        QuickRep1.element(QStringLiteral("GR_%1").arg(q))->caption.clear();
    m_prGrupas.clear();
    if (!ReportSQL.active()) return;
    // The names are loaded only when Artikuls will need them.
    if (GrupaArtikulaVieta) {
        db::Query g(Savienojums(), QStringLiteral("SELECT ISN, GNOS FROM N_PRGRUP"), &Lasisana());
        for (g.open(); !g.eof(); g.next())
            m_prGrupas[g.field(0).asInt64()] = g.field(1).asString();
    }
    // the columns are the first five client groups in the report's order
    int q = 0;
    // Stops as soon as five different groups are found. Rows with client groups 4, 9, 4 and 2 give
    // the columns 4, 9 and 2.
    for (ReportSQL.first(); !ReportSQL.eof() && q < Kolonnas5; ReportSQL.next()) {
        const qint64 k = m_kolonnas(ReportSQL, KolIsKlGrupa).value().toInt64();
        // Searches only the q slots already filled, so the zeros in the unused ones are not taken
        // for a match.
        if (std::find(GrupuISN.begin(), GrupuISN.begin() + q, k) != GrupuISN.begin() + q) continue;
        const QString nosaukums = m_kolonnas(ReportSQL, KolKlGrupa).asString();
        GrupuISN[size_t(q)] = k;
        // A group without a name is stored under its key, because an empty entry in GrupuNosaukumi
        // marks the end of the used columns during export. The printed heading stays empty.
        GrupuNosaukumi[size_t(q)] = nosaukums.isEmpty() ? QString::number(k) : nosaukums;
        QuickRep1.element(QStringLiteral("GR_%1").arg(q + 1))->caption = nosaukums;
        ++q;
    }
    // The search may have stopped anywhere in the result, so the cursor is put back for printing.
    ReportSQL.first();
}

// Returns the row's figure if it belongs in column q, otherwise 0. With columns 4, 9 and 2, a row
// of group 9 with quantity 3 gives 3 for q = 1 and for the total, q = 5, and 0 elsewhere.
double TPrSpecZovadeKlGrupas::Vertiba(int q, int kolonna) {
    const qint64 grupa = m_kolonnas(ReportSQL, KolIsKlGrupa).value().toInt64();
    const auto b = GrupuISN.begin();
    // Key 0 marks an unused column and never matches. The total accepts only the groups shown, so
    // a sixth client group appears neither in a column nor in the total.
    const bool sava = q < Kolonnas5 ? GrupuISN[size_t(q)] != 0 && GrupuISN[size_t(q)] == grupa
                                    : grupa != 0 && std::find(b, b + Kolonnas5, grupa) != b + Kolonnas5;
    return sava ? m_kolonnas(ReportSQL, kolonna).asDouble() : 0.0;
}

// With GrupaArtikulaVieta set, the article is replaced by the name of the row's goods group, or by
// an empty text if the key is not known.
QString TPrSpecZovadeKlGrupas::Artikuls() {
    if (!GrupaArtikulaVieta) return m_kolonnas(ReportSQL, KolArtikuls).asString();
    const auto i = m_prGrupas.find(m_kolonnas(ReportSQL, KolIsPrGrupa).value().toInt64());
    return i != m_prGrupas.end() ? i->second : QString();
}

// The set of columns depends on the client groups found, so it is right only after Sagatavot has
// filled GrupuNosaukumi.
void TPrSpecZovadeKlGrupas::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISN"), 3);
    e.AddColumn(QStringLiteral("PRECE"), 1);
    e.AddColumn(QStringLiteral("ARTIKULS"), 1);
    for (const QString& n : GrupuNosaukumi) {
        // Names are filled from the left without gaps, so the first empty one ends the list.
        if (n.isEmpty()) break;
        e.AddColumn(QStringLiteral("DAUDZ_") + n, 6);
        e.AddColumn(QStringLiteral("SUM_") + n, 6);
    }
}

void TPrSpecZovadeKlGrupas::EksportaRinda(TExcelExport& e) {
    // Uses the same key as the report's grouping, so the exported number identifies the printed
    // line.
    e.SetSkaitlis(
        QStringLiteral("ISN"),
        double(m_kolonnas(ReportSQL, Detalizacija == 1 ? KolIsPrGrupa : KolIsPrece).value().toInt64()));
    e.SetValue(QStringLiteral("ARTIKULS"), m_kolonnas(ReportSQL, KolArtikuls).asString());
    e.SetValue(QStringLiteral("PRECE"), m_kolonnas(ReportSQL, KolPrece).asString());
    // Must stop at the same place as EksportaKolonnas, so that only columns added there are
    // written. The total is not exported.
    for (int q = 0; q < Kolonnas5 && !GrupuNosaukumi[size_t(q)].isEmpty(); ++q) {
        e.SetSkaitlis(QStringLiteral("SUM_") + GrupuNosaukumi[size_t(q)], m_rindasSum[size_t(q)]->value());
        e.SetSkaitlis(QStringLiteral("DAUDZ_") + GrupuNosaukumi[size_t(q)],
                      m_rindasDaudz[size_t(q)]->value());
    }
}
