/*
 * Prints an invoice grouped by customs code, with packages, weights and amounts per code and for
 * the whole. Weights and amounts are report sums, but packages are counted by hand: a run starts
 * both counters at zero, each printed line raises them, and the group footer clears its own after
 * printing. Footer and summary read the counters only when they print, so they see the lines
 * printed before them. The query, group and number block are inherited; this class adds layout and
 * counting.
 */
#include "documents/izrakstisana/druka/PrQelmoForm.h"

#include "platform/report/Columns.h"

#include <cmath>

// The fraction is dropped at every line, because the counter is whole: 25 pieces by 10 make 2, and
// a second such line makes 4, not 5. The cut applies to the new total, so 3 packages and a
// quantity of -5 by 10 give 2. The zero test avoids a division whose infinite or undefined result
// could not be converted to int.
int PieskaititVietas(int skaititajs, double daudzums, double gabKaste) {
    if (gabKaste == 0) return skaititajs;
    return int(std::trunc(skaititajs + daudzums / gabKaste));
}

// The beforePrint handler is assigned after the base constructor has run, so this one stays in
// force, and it leads to the override that clears the counters.
TPrQelmo::TPrQelmo(db::Connection& db) : TMuitasKodaRekins(db, QStringLiteral("PrQelmo")) {
    // no report-run row for this invoice
    QuickRep1.beforePrint = [this] { QuickRep1BeforePrint(); };
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.00000"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.0000"));
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 24);
    FirmasTeksts(t, "shGnos", "ISIORGNOS", 0, 0, 100, 5)->font = rep::defaultFont(11, true);
    RekinaNumurs(t, 105);
    m_komentarsFree = t->addLabel(QStringLiteral("shKomentarsFree"), 0, 18, 190, 4.5, QString());
    m_komentarsFree->font = f9;
    m_komentarsFree->stretch = true;

    const rep::Table tab = RekinaKolonnas(QStringLiteral("pcs"), QStringLiteral("MERVIENIBA"), Qt::AlignLeft);
    // packages after each printed line
    tab.detail->afterPrint = [this](bool printed) {
        // A line that was not printed must not count, or the packages would include goods absent
        // from the page. Both counters take the same step, so with no negative quantities the
        // group counts add up to the invoice count.
        if (!printed) return;
        const double daudz = rinda("DAUDZUMS").toDouble(), kaste = rinda("SKKASTE").toDouble();
        VietasGrupa = PieskaititVietas(VietasGrupa, daudz, kaste);
        VietasKopa = PieskaititVietas(VietasKopa, daudz, kaste);
    };

    m_grupa->header()
        ->addField(QStringLiteral("DTMuitasKods"), 0, 1, 60, 4.5, QStringLiteral("MUITASKODS"))
        ->font = b9;
    rep::Band* gf = m_grupa->footer();
    gf->height = 17;
    gf->frame.top = true;
    // Adds a caption and a right-aligned value whose text is produced by the given function at
    // print time. A fixed caption would show the counter as it was while the form was being built,
    // which is 0.
    auto skaitlis = [](rep::Band* b, const char* cap, const char* capText, const char* nos, double y,
                       std::function<void(QString&)> teksts) {
        b->addLabel(QString::fromLatin1(cap), 0, y, 35, 4.5, QString::fromLatin1(capText))->font =
            rep::defaultFont(9, true);
        rep::Element* e = b->addLabel(QString::fromLatin1(nos), 36, y, 30, 4.5, QString());
        e->font = rep::defaultFont(9, true);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->onPrint = std::move(teksts);
        return e;
    };
    auto svars = [&](rep::Band* b, const char* cap, const char* capText, const char* nos, double y,
                     rep::Sum* sum) {
        b->addLabel(QString::fromLatin1(cap), 0, y, 35, 4.5, QString::fromLatin1(capText))->font = b9;
        rep::Element* e = b->addSum(QString::fromLatin1(nos), 36, y, 30, 4.5, sum, QStringLiteral("#0.00"));
        e->font = b9;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    skaitlis(gf, "lbVietasGrupa", "Number places", "QRLabel15", 0.5,
             [this](QString& s) { s = QString::number(VietasGrupa); });
    // With m_grupa as third argument a sum belongs to the group and restarts with each customs
    // code. The sums in the summary band leave it out and run over the whole invoice.
    svars(gf, "lbBruttoGrupa", "Gross weight kg", "QRExprBruttoGrupa", 5.5,
          QuickRep1.addSum(QStringLiteral("sumBruttoGrupa"), QStringLiteral("BRUTTO"), m_grupa));
    svars(gf, "lbNettoGrupa", "Net weight kg", "QRExprNettoGrupa", 10.5,
          QuickRep1.addSum(QStringLiteral("sumNettoGrupa"), QStringLiteral("NETTO"), m_grupa));
    rep::Element* gs =
        gf->addSum(QStringLiteral("QRExprGrupa"), 160, 0.5, 30, 4.5,
                   QuickRep1.addSum(QStringLiteral("sumGrupa"), QStringLiteral("SUMMA"), m_grupa),
                   QStringLiteral("#0.00000"));
    gs->font = b9;
    gs->align = Qt::AlignRight | Qt::AlignTop;
    // the group's sums start again with the next code, and so do its packages
    gf->afterPrint = [this](bool) { VietasGrupa = 0; };

    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 66);
    s->frame.top = true;
    // Amounts have separate masks: five decimals in the group footer and two in this total. A
    // code's amount of 12.34567 is printed in full there, while the invoice total is shown to the
    // cent.
    rep::Sum* kopa = QuickRep1.addSum(QStringLiteral("sumKopa"), QStringLiteral("SUMMA"));
    s->addLabel(QStringLiteral("lbKopa1"), 100, 1, 40, 4.5, QStringLiteral("TOTAL :"))->font = b9;
    rep::Element* k1 =
        s->addSum(QStringLiteral("QRExprKopa1"), 150, 1, 40, 4.5, kopa, QStringLiteral("#0.00"));
    k1->font = b9;
    k1->align = Qt::AlignRight | Qt::AlignTop;
    ParakstsUnLauks(s, "lbTransports", QStringLiteral("Transport total :"), "DTCitasIzm", 100, 6, 40, 49,
                    "CITAS_IZM")
        ->align = Qt::AlignRight | Qt::AlignTop;
    rep::Element* kom =
        s->addField(QStringLiteral("DTKomentars"), 0, 12, 190, 4.5, QStringLiteral("KOMENTARS"));
    kom->font = f9;
    kom->stretch = true;
    KopaArCitam(s, 18, "lbKopa2", QStringLiteral("TOTAL :"));
    skaitlis(s, "lbVietasKopa", "Number places", "QRLabel19", 24,
             [this](QString& t) { t = QString::number(VietasKopa); });
    svars(s, "lbBruttoKopa", "Gross weight kg", "QRExprBruttoKopa", 29,
          QuickRep1.addSum(QStringLiteral("sumBruttoKopa"), QStringLiteral("BRUTTO")));
    svars(s, "lbNettoKopa", "Net weight kg", "QRExprNettoKopa", 34,
          QuickRep1.addSum(QStringLiteral("sumNettoKopa"), QStringLiteral("NETTO")));
    s->addLabel(QStringLiteral("lbTilpums"), 0, 40, 100, 4.5,
                QStringLiteral("Volume                ___________"))
        ->font = f9;
    s->addLabel(QStringLiteral("lbParaksts"), 0, 46, 100, 4.5,
                QStringLiteral("Signature ______________________"))
        ->font = f9;
    s->addLabel(QStringLiteral("lbPiegadatajs"), 0, 53, 20, 4.5, QStringLiteral("Caterer :"))->font = f9;
    rep::Element* p = s->addLabel(QStringLiteral("QRLabel24"), 21, 53, 169, 4.5, QString());
    p->font = f9;
    p->stretch = true;
    // Puts the supplier's name, address, bank and account into one text at print time, from
    // trimmed settings. The words Adress, Bank and Account are fixed, so they remain even when a
    // setting is empty. The parameter t is the printed text and hides the title band of the same
    // name.
    p->onPrint = [this](QString& t) {
        auto v = [this](const char* k) { return Isi(QString::fromLatin1(k)).toString().trimmed(); };
        t = v("ISIORGNOS") + QStringLiteral(" Adress ") + v("ISIORGADR") + QStringLiteral(" Bank ") +
            v("ISIBANKNOS") + QLatin1Char(' ') + v("ISIBANKKODS") + QStringLiteral(" Account ") +
            v("ISINORREKINS");
    };
}

// The counters are members and outlive a run, so they are cleared before the inherited start.
// Otherwise an invoice of 4 packages would show 8 when printed a second time from the same form.
// The group counter is cleared too, since a run that stops before a footer leaves it filled.
void TPrQelmo::QuickRep1BeforePrint() {
    VietasGrupa = VietasKopa = 0;
    TMuitasKodaRekins::QuickRep1BeforePrint();
}
