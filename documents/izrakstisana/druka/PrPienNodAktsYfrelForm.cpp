/*
 * Prints a goods acceptance act in one of two variants chosen by Veids. The variant is stored at
 * construction and steers both the select and the layout: Sanemejam shows the receiver's details
 * and line comments, the other variant the texts of a consumer credit contract. Izkartot builds
 * the bands once, and handlers attached there read the current row or the VAT rate at print time.
 * Columns needed by one variant only are selected only for it, so the conditions in RindasSql and
 * Izkartot have to agree.
 */
#include "documents/izrakstisana/druka/PrPienNodAktsYfrelForm.h"

#include "common/helpers/Datumi.h"
#include "platform/core/NumberFormat.h"
#include "platform/report/Columns.h"

TPrPienNodAktsYfrel::TPrPienNodAktsYfrel(db::Connection& db)
    : TPienNodAkts(db, QStringLiteral("PrPienNodAktsYfrel"),
                   QStringLiteral("PREČU PIEŅEMŠANAS-NODOŠANAS AKTS"), Veids::Sanemejam) {}

// m_veids is set in the initialiser list, before Izkartot reads it in the body. Calling Izkartot
// from a base constructor would be too early.
TPienNodAkts::TPienNodAkts(db::Connection& db, const QString& name, const QString& caption, Veids veids)
    : TIepakosanasForma(db, name, caption), m_veids(veids) {
    for (const char* f : {"CENA", "DAUDZUMS", "SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    for (const char* f : {"BEZPVNSUMMA", "PVNSUMMA", "KOPSUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.00"));
    Izkartot();
}

// Price and amount include the line's VAT: CENA 10 with NODOKLIS 21 gives 12.1, and with DAUDZUMS
// 3 the amount is 36.3. A missing rate counts as 0. PIECENOJ is selected but does not enter either
// figure.
QString TPienNodAkts::RindasSql() const {
    const bool sanemejam = m_veids == Veids::Sanemejam;
    return LapasSql(
        QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, ") +
        (sanemejam ? QStringLiteral("O_PAVOUT.PZ_SERIJA, ") : QString()) +
        QStringLiteral(
            "N_KLPREC.GNOS PRECE, O_PRCOUT.ISPAVOUT, O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100) "
            "CENA, "
            "O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/100)*O_PRCOUT.DAUDZUMS SUMMA, O_PRCOUT.DAUDZUMS, "
            "O_PRCOUT.NODOKLIS, O_PRCOUT.PIECENOJ, ") +
        (sanemejam ? QStringLiteral("O_PRCOUT.PRECKOMENT, ") : QString()) +
        QStringLiteral("N_KLPREC.ARTIKULS, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.REGNR, "
                       "N_KLIENT.PVNKODS, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, "
                       "O_PAVOUT.APM_LIDZ, O_PAVOUT.KOMENTARS, N_KLPREC.MERVIENIBA"));
}

// Creates the title, table, summary and signature bands in print order. The local helpers capture
// by reference and are used only during this call; the stored print handlers capture only this,
// since they run after the locals are gone.
void TPienNodAkts::Izkartot() {
    const bool sanemejam = m_veids == Veids::Sanemejam;
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    // The title is 34 high for the receiver variant, whose heading ends at 32, and 50 for the
    // credit variant, whose last text line ends at 43.5.
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), sanemejam ? 34 : 50);
    auto teksts = [&](const char* nos, double x, double y, double w, const QString& c, const QFont& f) {
        rep::Element* e = t->addLabel(QString::fromLatin1(nos), x, y, w, 4.5, c);
        e->font = f;
        return e;
    };
    if (sanemejam) {
        t->addField(QStringLiteral("DTSerija"), 0, 0, 25, 5, QStringLiteral("PZ_SERIJA"))->font = b9;
        t->addField(QStringLiteral("DTNrPavadz"), 26, 0, 40, 5, QStringLiteral("NR_PAVADZ"))->font = b9;
        teksts("lbSanemejs", 100, 0, 35, QStringLiteral("PREČU SAŅĒMĒJS:"), b9);
        // Name, address and registration number start 9 apart, twice the line height, so a name or
        // address can stretch to a second line without touching the next entry.
        t->addField(QStringLiteral("DTKlients"), 136, 0, 54, 4.5, QStringLiteral("KLIENTS"))->stretch = true;
        teksts("lbAdrese", 100, 9, 35, QStringLiteral("Jurid. adrese:"), f9);
        t->addField(QStringLiteral("DTAdrese"), 136, 9, 54, 4.5, QStringLiteral("ADRESE"))->stretch = true;
        teksts("lbRegNr", 100, 18, 35, QStringLiteral("Reģ. nr.:"), f9);
        t->addField(QStringLiteral("DTRegNr"), 136, 18, 54, 4.5, QStringLiteral("REGNR"));
    } else {
        teksts("lbKreditesana", 120, 0, 70, QStringLiteral("Patērētāja kreditēšanas"), f9);
        teksts("lbLigums", 120, 4.5, 70, QStringLiteral("Līguma Nr.___________"), f9);
        teksts("lbPielikums", 120, 9, 70, QStringLiteral("Pielikums Nr.1"), f9);
    }
    rep::Element* datums = teksts("lbDatumsVardiem", 0, sanemejam ? 6 : 0, 90, QString(), f9);
    // The label is created empty because no row is available during layout; the date is turned
    // into words when it prints.
    datums->onPrint = [this](QString& s) { s = DatumsVardiem(rinda("DATUMS").toDateTime().date()); };
    rep::Element* v = teksts("lbVirsraksts", 0, sanemejam ? 26 : 16, 190,
                             QStringLiteral("PREČU PIEŅEMŠANAS NODOŠANAS AKTS"), rep::defaultFont(12, true));
    v->height = 6;
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    if (!sanemejam) {
        const char* rindas[] = {
            "Ar šo aktu mēs, apakšā parakstījušies apliecinam, ka Kreditētājs nodeva, bet "
            "Patērētājs pieņēma sekojošas zovade, kuras",
            "Kreditētājs pārdeva Patērētājam saskaņā ar starp tiem noslēgto Patērētāja "
            "kreditēšanas līgumu.",
            "Nr.________________________________________", "Zovade ir domātas galējam patēriņam"};
        // The lines stand at 24, 29, 34 and 39, below the heading, and the bound must match the
        // number of texts in the array.
        for (int i = 0; i < 4; ++i)
            t->addLabel(QStringLiteral("lbTeksts%1").arg(i + 1), 0, 24 + i * 5, 190, 4.5,
                        QString::fromUtf8(rindas[i]))
                ->font = f9;
    }

    const rep::Table tab = rep::addTable(QuickRep1,
                                         {{.caption = QStringLiteral("Artikuls"),
                                           .field = QStringLiteral("ARTIKULS"),
                                           .width = 24,
                                           .stretch = true},
                                          {.caption = QStringLiteral("Nosaukums"),
                                           .field = QStringLiteral("PRECE"),
                                           .width = 70,
                                           .stretch = true},
                                          {.caption = QStringLiteral("Merv."),
                                           .field = QStringLiteral("MERVIENIBA"),
                                           .width = 14,
                                           .stretch = true},
                                          {.caption = QStringLiteral("Cena atl, PVN (EUR)"),
                                           .field = QStringLiteral("CENA"),
                                           .width = 26,
                                           .align = Qt::AlignRight},
                                          {.caption = QStringLiteral("Skaits"),
                                           .field = QStringLiteral("DAUDZUMS"),
                                           .width = 24,
                                           .align = Qt::AlignRight},
                                          {.caption = QStringLiteral("Kopā ar PVN (EUR)"),
                                           .field = QStringLiteral("SUMMA"),
                                           .width = 27,
                                           .align = Qt::AlignRight}},
                                         {.headerHeight = 9}, {.captionHeight = 8});
    tab.header->frame = {true, true, true, true};
    // Captions may grow, since texts such as the price heading can need more than one line in
    // their narrow columns.
    for (const rep::Table::Parts& p : tab.columns)
        p.caption->stretch = true;
    if (sanemejam) {
        // lines without a comment take no extra space
        rep::Band* k = tab.detail->addChild(QStringLiteral("bndKomentars"), 5);
        rep::Element* e =
            k->addField(QStringLiteral("DTPrecKoment"), 25, 0.5, 70, 4, QStringLiteral("PRECKOMENT"));
        e->font = rep::defaultFont(8);
        e->font.setItalic(true);
        e->stretch = true;
        // Returning false leaves the band out for that row; the check is made anew for each line.
        k->beforePrint = [this] { return !rinda("PRECKOMENT").toString().isEmpty(); };
    }

    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 18);
    s->frame.top = true;
    // Adds a caption and its bound amount on one line and returns the caption, not the amount, so
    // that the caller can attach a handler to the text. The amounts are the waybill's stored
    // totals and are not added up from the printed lines.
    auto summa = [&](const char* cap, const char* capText, const char* nos, const char* lauks, double y,
                     const QFont& f) {
        rep::Element* c = s->addLabel(QString::fromLatin1(cap), 100, y, 60, 5, QString::fromUtf8(capText));
        c->font = f;
        c->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* e = s->addField(QString::fromLatin1(nos), 161, y, 29, 5, QString::fromLatin1(lauks));
        e->font = f;
        e->align = Qt::AlignRight | Qt::AlignTop;
        return c;
    };
    summa("lbKopa", "Kopā", "DTBezPvn", "BEZPVNSUMMA", 1, b9);
    // The handler rewrites only the caption, for example to "PVN 21 %" with a default rate of 21;
    // the amount next to it still comes from PVNSUMMA.
    summa("QRLabel1", "PVN", "DTPvn", "PVNSUMMA", 6, b9)->onPrint = [this](QString& c) {
        c = QStringLiteral("PVN ") + core::shortestText(DefPvn()) + QStringLiteral(" %");
    };
    summa("lbApmaksai", "SUMMA APMAKSAI", "DTKopsumma", "KOPSUMMA", 11.5, rep::defaultFont(11, true));

    // The heights follow from the signature places. Without a role line the last caption ends at
    // 10 + 13 + 3.5 + 3 = 29.5, within 30; with one everything moves down by 5 to 34.5, within 36.
    rep::Band* p = s->addChild(QStringLiteral("bndParaksti"), sanemejam ? 30 : 36);
    // Draws one party's half at the given x. The suffix is added to every element name, so the two
    // halves give lbPuse1 and lbPuse2 and never share a name.
    auto puse = [&](double x, const char* kas, const char* loma, const char* sfx) {
        const QString s2 = QString::fromLatin1(sfx);
        p->addLabel(QStringLiteral("lbPuse") + s2, x, 4, 80, 4.5, QString::fromUtf8(kas))->font = b9;
        double y = 10;
        // A null role skips the role line and lets the signature places start at 10 instead of 15.
        if (loma) {
            p->addLabel(QStringLiteral("lbLoma") + s2, x, 8.5, 80, 4.5, QString::fromUtf8(loma))->font = f9;
            y += 5;
        }
        const char* vietas[] = {"vārds", "uzvārds", "paraksts"};
        for (int i = 0; i < 3; ++i) {
            p->addLabel(QStringLiteral("lbVieta%1").arg(i + 1) + s2, x, y + i * 6.5, 70, 4,
                        QStringLiteral("______________________________"))
                ->font = f9;
            rep::Element* c = p->addLabel(QStringLiteral("lbVietasNos%1").arg(i + 1) + s2, x,
                                          y + i * 6.5 + 3.5, 70, 3, QString::fromUtf8(vietas[i]));
            c->font = rep::defaultFont(6);
            c->align = Qt::AlignHCenter | Qt::AlignTop;
        }
    };
    if (sanemejam) {
        puse(0, "Izsniedza:", nullptr, "1");
        puse(110, "Pieņēma:", nullptr, "2");
    } else {
        puse(0, "Nodeva", "Kreditētājs", "1");
        puse(110, "Pieņēma", "Patērētājs", "2");
    }
}
