/*
 * Prints and exports what each buyer bought in twelve consecutive months, one column per month.
 * The conditions and options have to be set before PirmsVaicajuma, which titles the month columns,
 * chooses the SQL expression of the measure and assembles the query. RindasRezims decides whether
 * the amounts are read from the documents themselves or from their goods lines, and the
 * expression, joins and conditions all follow that one answer. Returns, when asked for, enter as
 * negative amounts beside the sales, so the sums net them off.
 */
#include "reports/clients/PrPirktspPaMenesiemForm.h"

#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

#include <cmath>

namespace {

// These names are at once the aliases in the query, the printed fields and the export columns. The
// number counts from the start of the period and isn't a calendar month: in a period starting in
// March, MEN_1 is March.
const char* const MenesuLauki[] = {"MEN_1", "MEN_2", "MEN_3", "MEN_4",  "MEN_5",  "MEN_6",
                                   "MEN_7", "MEN_8", "MEN_9", "MEN_10", "MEN_11", "MEN_12"};

} // namespace

TPrPirktspPaMenesiem::TPrPirktspPaMenesiem(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrPirktspPaMenesiem"), QStringLiteral("PIRKTSPĒJA PA MĒNEŠIEM")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    const double y = AtlasesJosla(QuickRep1, QRBand1,
                                  {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                                   {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                                   {"KlientuPapGrupuAtlase", "Klientu pap.grupa(-s) :"},
                                   {"KlientuAtlase", "Klients(-i) :"},
                                   {"AgentuAtlase", "Aģents(-i) :"},
                                   {"AtlasePrecuGrupa", "Preču grupa(-s) :"},
                                   {"Papild1GrupuAtlase", "1.Papildus grupa(-s) :"},
                                   {"Papild2GrupuAtlase", "2.Papildus grupa(-s) :"},
                                   {"Papild3GrupuAtlase", "3.Papildus grupa(-s) :"},
                                   {"AtlasePrece", "Zovade(-i) :"}},
                                  nullptr);
    (void)y;
    for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuPapGrupuAtlase", "KlientuAtlase",
                          "AgentuAtlase", "AtlasePrecuGrupa", "Papild1GrupuAtlase", "Papild2GrupuAtlase",
                          "Papild3GrupuAtlase", "AtlasePrece"})
        QuickRep1.element(QString::fromLatin1(e))->caption.clear();
    // The text is chosen while printing because NemtVeraAtgriesanu is set only after the
    // constructor has run.
    QRBand5->addLabel(QStringLiteral("shNemtAtgreisanu"), 0, 4, 80, 4, QString())->onPrint =
        [this](QString& t) {
            t = NemtVeraAtgriesanu ? QStringLiteral("Ņem vērā atgriešanu")
                                   : QStringLiteral("Nenem vērā atgriešanu");
        };
    ReportSQL.addCalcField(QStringLiteral("ShKlients"), db::FieldType::Text, 200);
    // Appends the card's details to the buyer's name when asked, leaving out empty ones so that no
    // double slash appears: name A with only the address B and the country C gives A/B/C. The
    // result is cut to 200 characters, the size declared for the field. The fields read here must
    // stay in the select list of m_sql.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        QString t = ds.field(u"KLIENTS").asString();
        if (KlientaPapildusDati)
            for (const char* n : {"TELEFONS", "ADRESE", "ADRESE2", "VALSTS", "GRUPA", "FREELICENC"}) {
                const QString v = ds.field(QString::fromLatin1(n)).asString();
                if (!v.isEmpty()) t += QLatin1Char('/') + v;
            }
        ds.field(u"ShKlients").setValue(t.left(200));
    };
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Klienta nosaukums", "ShKlients", 62, false, true);
    // The titles are created with a dash, as the months are known only once a period is chosen.
    // Each is renamed, MEN_1Title to MEN_1TXT for instance, and PirmsVaicajuma looks it up by the
    // new name to set its caption.
    for (const char* m : MenesuLauki) {
        rep::Element* e = t.kolonna("-", m, 15);
        QuickRep1.element(QString::fromLatin1(m) + QStringLiteral("Title"))->name =
            QString::fromLatin1(m) + QStringLiteral("TXT");
        (void)e;
    }
    t.kolonna("Kopā klientam", "KOPA", 18);
    t.etiketes(nullptr, "Kopā :");
    // every buyer is in the grand totals, also one whose line is not printed
    for (const auto& s : QuickRep1.sums())
        s->includeSuppressed = true;
    // Returning false leaves the line out. That concerns a buyer without sales and also one whose
    // sales and returns cancel out, such as 100 and -100, even if single months aren't 0.
    QRBand2->beforePrint = [this] { return DrukatAr0 || ReportSQL.field(u"KOPA").asDouble() != 0; };
    EksportsArTuksu = true;
}

// Keeps the two conditions that this report adds and hands the others to the base class.
void TPrPirktspPaMenesiem::UzstaditNosacijumu(const QString& l, const db::Condition& n) {
    if (l == QLatin1String("KlPapGrupuWhere"))
        KlPapGrupuWhere = n;
    else if (l == QLatin1String("PrecAgentuWhere"))
        PrecAgentuWhere = n;
    else
        TKlientuAtskaite::UzstaditNosacijumu(l, n);
}

// Returns true for an option taken here; for any other name the base class gives the answer.
bool TPrPirktspPaMenesiem::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("KlientaPapildusDati"))
        KlientaPapildusDati = v.toBool();
    else if (n == QLatin1String("DrukatAr0"))
        DrukatAr0 = v.toBool();
    else if (n == QLatin1String("NemtVeraAtgriesanu"))
        NemtVeraAtgriesanu = v.toBool();
    else if (n == QLatin1String("AriBezRealizacijas"))
        AriBezRealizacijas = v.toBool();
    else if (n == QLatin1String("CenuBaze"))
        CenuBaze = v.toInt();
    else
        return TKlientuAtskaite::Opcija(n, v);
    return true;
}

// True when the goods lines have to be joined: a condition concerns the goods, or the measure
// exists only on lines. A new condition on goods must be added here as well as in PirmsVaicajuma,
// since without the lines only the department condition is applied to the documents.
bool TPrPirktspPaMenesiem::RindasRezims() const {
    // an extra-group condition names the goods, which only the lines join
    return !PrecuGrupuWhere.isEmpty() || !PrecuWhere.isEmpty() || !PrecAgentuWhere.isEmpty() ||
           !Papild1GrupuWhere.isEmpty() || !Papild2GrupuWhere.isEmpty() || !Papild3GrupuWhere.isEmpty() ||
           CenuBaze == 4 || CenuBaze == 5;
}

void TPrPirktspPaMenesiem::PirmsVaicajuma() {
    m_parametri = db::Params();
    // The check precedes the building of the query: a user from whom cost prices are hidden gets a
    // message, and NavVaicajuma is set instead of new query text.
    if (IepirkumaMers(CenuBaze) && IepirkumaCenaSlepta(false)) {
        Zinot(QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!"), ui::Icon::Warning);
        NavVaicajuma = true;
        return;
    }
    // the month columns of the period, the ones past its end untitled
    const int m0 = MenesaNumurs(DatumsNo), m1 = MenesaNumurs(DatumsLidz);
    // Months are numbered year * 12 + month, so a period runs across New Year without a special
    // case. March 2024 is 24291: 24290 / 12 gives 2024, the remainder 2 plus 1 gives 3. Taking 1
    // off first matters for December: 24300 would otherwise be read as month 0 of 2025.
    for (int k = 0; k < 12; ++k) {
        const int i = m0 + k, gads = (i - 1) / 12, menesis = (i - 1) % 12 + 1;
        QuickRep1.element(QString::fromLatin1(MenesuLauki[k]) + QStringLiteral("TXT"))->caption =
            i <= m1 ? QStringLiteral("%1.%2").arg(menesis).arg(gads) : QString();
    }
    const bool rindas = RindasRezims();
    // a line without a cost price, a markup or a VAT rate counts them at 0
    const QString iep = QStringLiteral("COALESCE(%1.IEP_CENA, 0)");
    // One expression for sales and one for returns, the latter multiplied by -1. With lines joined
    // the expression must use R only: a document amount of 50 would be repeated on each of three
    // lines and summed to 150.
    QString pard, atgr;
    switch (CenuBaze) {
    case 0:
        pard = rindas ? QStringLiteral("R.DAUDZUMS*") + iep.arg(QStringLiteral("R"))
                      : QStringLiteral("D.IEPBEZPVNSUMMA");
        atgr = rindas ? QStringLiteral("R.DAUDZUMS*") + iep.arg(QStringLiteral("R")) + QStringLiteral("*-1")
                      : QStringLiteral("D.IEPBEZPVNSUMMA*-1");
        break;
    // Cost with VAT: 2 pieces at 10 with a rate of 21 make 24.20. The brackets round the
    // documents' two amounts in the return are needed, or -1 would apply to the VAT alone.
    case 1:
        pard = rindas ? QStringLiteral("R.DAUDZUMS*%1*(1+COALESCE(R.NODOKLIS,0)/100)")
                            .arg(iep.arg(QStringLiteral("R")))
                      : QStringLiteral("D.IEPBEZPVNSUMMA+D.IEPPVNSUMMA");
        atgr = rindas ? QStringLiteral("R.DAUDZUMS*%1*(1+COALESCE(R.NODOKLIS,0)/100)*-1")
                            .arg(iep.arg(QStringLiteral("R")))
                      : QStringLiteral("(D.IEPBEZPVNSUMMA+D.IEPPVNSUMMA)*-1");
        break;
    // The percentages are applied one after another. 2 pieces at 10 with VAT 21, PIECENOJ 10 and
    // SKONTO_ATL -5 give 20 * 1.21 * 1.10 * 0.95 = 25.289; a negative SKONTO_ATL therefore lowers
    // the amount.
    case 3:
        pard = rindas ? QStringLiteral("(R.DAUDZUMS*R.CENA*(1+COALESCE(R.NODOKLIS,0)/"
                                       "100)*(1+COALESCE(R.PIECENOJ,0)/100))*(1.00+COALESCE("
                                       "R.SKONTO_ATL,0)/100.00)")
                      : QStringLiteral("D.KOPSUMMA");
        atgr = rindas
                   ? QStringLiteral(
                         "R.DAUDZUMS*R.CENA*(1+COALESCE(R.NODOKLIS,0)/100)*(1+COALESCE(R.PIECENOJ,0)/100)*-1")
                   : QStringLiteral("D.KOPSUMMA*-1");
        break;
    // Quantity is read from the lines alone, which is why RindasRezims is true for this measure.
    case 4:
        pard = QStringLiteral("R.DAUDZUMS");
        atgr = QStringLiteral("R.DAUDZUMS*-1");
        break;
    // Margin of a line: its price after both percentages less the cost price, times the quantity.
    // 3 pieces at 10 with PIECENOJ 10 and a cost of 8 give (11 - 8) * 3 = 9. The 0 for returns
    // isn't used, as their part is left out of the query for this measure.
    case 5:
        pard = QStringLiteral("((R.CENA*(1.00+(COALESCE(R.PIECENOJ,0)/"
                              "100.00))*(1.00+COALESCE(R.SKONTO_ATL,0)/100.00)) - %1)*"
                              "R.DAUDZUMS")
                   .arg(iep.arg(QStringLiteral("R")));
        atgr = QStringLiteral("0");
        break;
    // Every remaining value of CenuBaze gives the sales amount without VAT.
    default:
        pard = rindas
                   ? QStringLiteral(
                         "(R.DAUDZUMS*R.CENA*(1+COALESCE(R.PIECENOJ,0)/100))*(1.00+COALESCE(R.SKONTO_ATL,0)/"
                         "100.00)")
                   : QStringLiteral("D.BEZPVNSUMMA");
        atgr = rindas ? QStringLiteral("R.DAUDZUMS*R.CENA*(1+COALESCE(R.PIECENOJ,0)/100)*-1")
                      : QStringLiteral("D.BEZPVNSUMMA*-1");
        break;
    }
    // The goods card is joined only for conditions on its groups. A condition on the goods
    // themselves needs no card, as it is tied to R.ISPRECE on the line.
    const bool precesKartite = !PrecuGrupuWhere.isEmpty() || !Papild1GrupuWhere.isEmpty() ||
                               !Papild2GrupuWhere.isEmpty() || !Papild3GrupuWhere.isEmpty();
    // Builds the SELECT for one kind of document, giving buyer, month number and amount. Sales and
    // returns share it, so their columns match in the union. arAgentu admits the condition on the
    // goods' agent, which is passed for the sales only.
    const auto dokumenti = [&](const QString& tabula, const QString& rindasTabula, const QString& saite,
                               const QString& summa, bool arAgentu) {
        db::ColumnList kol;
        // The conditions are tied to the aliases D and R and not to table names, so one written
        // for O_PRCOUT works unchanged on the returns' lines.
        kol.add(QStringLiteral("ISNODALA"), QStringLiteral("D.ISNODALA"))
            .add(QStringLiteral("ISPRECE"), QStringLiteral("R.ISPRECE"))
            .add(QStringLiteral("N_KLPREC.ISN"), QStringLiteral("R.ISPRECE"))
            .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
            .add(QStringLiteral("O_PRCOUT.ISPRECAGENTS"), QStringLiteral("R.ISPRECAGENTS"))
            .add(QStringLiteral("ISAGENTS"), QStringLiteral("R.ISPRECAGENTS"))
            .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP1"), QStringLiteral("N_KLPREC.ISPAPILDGRUP1"))
            .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP2"), QStringLiteral("N_KLPREC.ISPAPILDGRUP2"))
            .add(QStringLiteral("N_KLPREC.ISPAPILDGRUP3"), QStringLiteral("N_KLPREC.ISPAPILDGRUP3"));
        // M must be computed by the same formula as the month numbers of the captions, otherwise
        // amounts would land under the wrong month or in none.
        QString sql =
            QStringLiteral("SELECT D.ISKLIENT, EXTRACT(YEAR FROM D.DATUMS) * 12 + EXTRACT(MONTH FROM "
                           "D.DATUMS) M, %1 S FROM %2 D")
                .arg(summa, tabula);
        // the goods only for a condition on them
        if (rindas) sql += QStringLiteral(" JOIN %1 R ON R.%2 = D.ISN").arg(rindasTabula, saite);
        if (rindas && precesKartite) sql += QStringLiteral(" JOIN N_KLPREC ON N_KLPREC.ISN = R.ISPRECE");
        sql += QStringLiteral(" WHERE D.DATUMS >= :DATNO AND D.DATUMS < CAST(:DATLIDZ AS TIMESTAMP) + 1") +
               Apstiprinatas(QStringLiteral("D"));
        if (rindas)
            sql += arAgentu ? Un({&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &PrecAgentuWhere,
                                  &Papild1GrupuWhere, &Papild2GrupuWhere, &Papild3GrupuWhere},
                                 kol)
                            : Un({&NodaluWhere, &PrecuGrupuWhere, &PrecuWhere, &Papild1GrupuWhere,
                                  &Papild2GrupuWhere, &Papild3GrupuWhere},
                                 kol);
        else
            sql += Un({&NodaluWhere}, kol);
        return sql;
    };
    QStringList dalas{dokumenti(QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"),
                                QStringLiteral("ISPAVOUT"), pard, true)};
    if (NemtVeraAtgriesanu && CenuBaze != 5)
        dalas << dokumenti(QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"), QStringLiteral("ISATGPAV"),
                           atgr, false);
    db::ColumnList kk;
    // These conditions concern the buyer's card, so ISAGENTS here means the client's agent,
    // whereas in the document parts it is the agent of the goods line.
    kk.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("K.ISN"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("K.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("K.ISKLGRUPA"))
        .add(QStringLiteral("ISPAPGRUP1"), QStringLiteral("K.ISPAPGRUP1"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("K.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("K.ISKLAGENTS"));
    // each buyer's months summed before its card is joined: one narrow row per buyer to sort, however
    // many documents and lines the year holds
    QString menesi, lauki;
    // Turns month rows into columns: with m0 24291, MEN_1 sums the rows of month 24291 and MEN_12
    // those of 24302. A month without rows sums to NULL, which the outer COALESCE makes 0. Both
    // texts end in a comma, so another column, KOPA, has to follow them.
    for (int k = 0; k < 12; ++k) {
        menesi += QStringLiteral("SUM(CASE WHEN Y.M = %1 THEN Y.S END) %2, ")
                      .arg(m0 + k)
                      .arg(QString::fromLatin1(MenesuLauki[k]));
        lauki += QStringLiteral("CAST(COALESCE(X.%1, 0) AS DOUBLE PRECISION) %1, ")
                     .arg(QString::fromLatin1(MenesuLauki[k]));
    }
    // LEFT JOIN keeps buyers without any documents in the period, with 0 in every month. Their
    // lines are printed only if DrukatAr0 is set too, because KOPA is 0.
    const QString bez = AriBezRealizacijas ? QStringLiteral("LEFT JOIN") : QStringLiteral("JOIN");
    m_sql =
        QStringLiteral("SELECT K.ISN ISKLIENT, K.GNOS KLIENTS, K.TELEFONS, K.ADRESE, K.ADRESE2, K.VALSTS, "
                       "G.GNOS GRUPA, K.FREELICENC, K.ISKLAGENTS, AG.GNOS AGENTS, ") +
        lauki +
        QStringLiteral(
            "CAST(COALESCE(X.KOPA, 0) AS DOUBLE PRECISION) KOPA FROM N_KLIENT K LEFT JOIN N_KLGRUP G "
            "ON G.ISN = K.ISKLGRUPA LEFT JOIN N_AGENTS AG ON AG.ISN = K.ISKLAGENTS ") +
        bez + QStringLiteral(" (SELECT Y.ISKLIENT, ") + menesi +
        // each buyer's month summed first: the twelve months' sums then go over a row per buyer and
        // month, not over every document or line
        QStringLiteral("SUM(Y.S) KOPA FROM (SELECT Z.ISKLIENT, Z.M, SUM(Z.S) S FROM (") +
        dalas.join(QStringLiteral(" UNION ALL ")) +
        QStringLiteral(") Z GROUP BY 1, 2) Y GROUP BY Y.ISKLIENT) X ON X.ISKLIENT = K.ISN WHERE K.PIRCEJS = "
                       "'T'") +
        Un({&KlientuWhere, &KlGrupuWhere, &KlAgentuWhere, &KlPapGrupuWhere}, kk);
    // By name, then by ISN, as positions in the select list; the ISN gives buyers of the same name
    // a fixed order.
    m_orderBy = QStringLiteral(" ORDER BY 2, 1");
}

// The names added here must be the ones EksportaRinda sets. ISN alone differs from its query
// field, which is ISKLIENT.
void TPrPirktspPaMenesiem::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISN"), 3);
    for (const char* k :
         {"KLIENTS", "TELEFONS", "AGENTS", "ADRESE", "ADRESE2", "VALSTS", "GRUPA", "FREELICENC"})
        e.AddColumn(QString::fromLatin1(k), 1);
    for (const char* m : MenesuLauki)
        e.AddColumn(QString::fromLatin1(m), 6);
}

void TPrPirktspPaMenesiem::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ISN"), ReportSQL.field(u"ISKLIENT").asString());
    for (const char* k :
         {"KLIENTS", "TELEFONS", "AGENTS", "ADRESE", "ADRESE2", "VALSTS", "GRUPA", "FREELICENC"})
        e.SetValue(QString::fromLatin1(k), ReportSQL.field(QString::fromLatin1(k)).asString());
    // a month without purchases is an empty cell
    for (const char* m : MenesuLauki) {
        const double v = ReportSQL.field(QString::fromLatin1(m)).asDouble();
        // Compared with a small tolerance because the months are doubles: sales and returns that
        // cancel out may leave a tiny remainder, which would otherwise be exported as a number.
        if (std::abs(v) > 0.00001)
            e.SetSkaitlis(QString::fromLatin1(m), v);
        else
            e.SetTukss(QString::fromLatin1(m));
    }
}
