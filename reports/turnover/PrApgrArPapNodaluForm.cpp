/*
 * Adds a further stock column and a line of promotions to the expanded turnover report. The
 * constructor rearranges the layout built by the base class, finding elements by name, so a
 * renamed element there must be renamed here too. While printing, GrupasBeigasBeforePrint loads
 * the stock and the promotions of the current goods item into m_papildAtlikums and m_akcijas; the
 * printed expressions and EksportaRinda then read those members. The department comes in through
 * Opcija before the run.
 */
#include "reports/turnover/PrApgrArPapNodaluForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

// Driven from the goods item's repricing lines (their goods index), each act once.
QString AkcijuVaicajums() {
    return QStringLiteral(
        "SELECT FIRST 5 V.ISN, V.AKCIJA_NO, V.AKCIJA_LIDZ FROM (SELECT DISTINCT ISPARCPV FROM O_PARCPR "
        "WHERE ISPRECE = :ISPRECE) L JOIN O_PARCPV V ON V.ISN = L.ISPARCPV WHERE V.PZ_VEIDS = 1 "
        "ORDER BY V.AKCIJA_NO DESC");
}

QString AkcijuTeksts(db::Connection& c, db::Transaction* tr, int prece) {
    db::Query q(c, AkcijuVaicajums(), tr);
    q.setParam(u"ISPRECE", prece);
    QString t;
    for (q.open(); !q.eof(); q.next()) {
        if (t.isEmpty()) t = QStringLiteral("Akcija ");
        t += q.field(u"AKCIJA_NO").asDateTime().date().toString(QStringLiteral("dd.MM.yyyy")) +
             QLatin1Char('-') +
             q.field(u"AKCIJA_LIDZ").asDateTime().date().toString(QStringLiteral("dd.MM.yyyy")) +
             QStringLiteral(", ");
    }
    // Drops the ", " left by the last row: "Akcija a-b, c-d, " becomes "Akcija a-b, c-d". Without
    // rows the text is empty and chop leaves it so.
    t.chop(2);
    return t;
}

TPrApgrArPapNodalu::TPrApgrArPapNodalu(db::Connection& db)
    : TPrApgrIzversta(db, QStringLiteral("PrApgrArPapNodalu"),
                      QStringLiteral("APGROZĪJUMA ATSKAITE AR PAPILDUS NODAĻAS ATLIKUMU")) {
    // the further column takes its room from the name
    constexpr double platums = 20;
    m_saurinat = platums;
    rep::Band* kajene = QuickRep1.band(QStringLiteral("GrupasBeigas"));
    // Moves what starts at 100 or further right, so a column at 118 goes to 98 while one at 99
    // stays. It must run before the new column is added, or that would be shifted as well.
    for (rep::Band* b : {QRBand3, kajene, QRBand4})
        for (const auto& e : b->elements())
            if (e->left >= 100) e->left -= platums;
    for (const char* n : {"qrLabelZovadeNosaukums", "qrZovadeNosaukums"})
        QuickRep1.element(QString::fromLatin1(n))->width -= platums;
    for (const char* n : {"shCena", "QRLabel2"})
        QuickRep1.element(QString::fromLatin1(n))->left -= platums;

    QuickRep1.element(QStringLiteral("lbAkcijuAtlase"))->enabled = false;
    QRBand5
        ->addLabel(QStringLiteral("QRLabel30"), 80, 15, 90, 4,
                   QStringLiteral("Tiek izmantoti optimizētie atlikumi"))
        ->font = rep::defaultFont(8, true);

    const rep::Element* prece = QuickRep1.element(QStringLiteral("PrecuAtlase"));
    QRBand1->addLabel(QStringLiteral("QRLabel31"), 200, prece->top, 25, 4, QStringLiteral("Papildnodaļa :"))
        ->font = rep::defaultFont(8, true);
    QRBand1->addLabel(QStringLiteral("shPapildnodala"), 226, prece->top, 51, 4, QString())->font =
        rep::defaultFont(8, true);

    // Read after the shift above, so x follows the heading's final place: left 240 and width 17
    // put the new column at 258, leaving a gap of 1.
    const rep::Element* beigas = QuickRep1.element(QStringLiteral("lbVirsraksts7"));
    const double x = beigas->left + beigas->width + 1;
    rep::Element* v = QRBand3->addLabel(QStringLiteral("lbPapildatlik"), x, 1, beigas->width, 8,
                                        QStringLiteral("Papild. atlik."));
    v->font = rep::defaultFont(8, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    v->stretch = true;
    rep::Element* nosaukums = QuickRep1.element(QStringLiteral("qrZovadeNosaukums"));
    rep::Element* atlikums =
        kajene->addExpression(QStringLiteral("shPapildatlik"), x, 0.5, beigas->width, 4,
                              [this] { return QString::asprintf("%.3f", m_papildAtlikums); });
    atlikums->font = rep::defaultFont(8);
    atlikums->align = Qt::AlignRight | Qt::AlignTop;
    // Sits right below the line's own texts, which end at 0.5 + 4 = 4.5. The width is worked out
    // so that the right edge falls 20 past the left edge of the name.
    kajene
        ->addExpression(QStringLiteral("lbAkcija"), rep::pxToMm(38), 4.5,
                        nosaukums->left + 20 - rep::pxToMm(38), 4, [this] { return m_akcijas; })
        ->font = rep::defaultFont(7);
}

bool TPrApgrArPapNodalu::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("PapildNodala")) {
        PapildNodala = v.toInt();
        return true;
    }
    return TPrApgrIzversta::Opcija(n, v);
}

void TPrApgrArPapNodalu::PirmsVaicajuma() {
    // Set before the base builds its query, so these three values win over whatever the options
    // had put there.
    GrupesanasVeids = 1;
    DaudzumaVeids = 0;
    TikaiAkcijuZovade = false;
    TPrApgrIzversta::PirmsVaicajuma();
}

SakumaBaze TPrApgrArPapNodalu::IzveletiesBazi(const ApgrozijumaPieprasijums& p) {
    return ApgrozijumaOptimizetaBaze(Savienojums(), nullptr, p);
}

void TPrApgrArPapNodalu::Sagatavot() {
    TPrApgrIzversta::Sagatavot();
    // The caption can't be set in the constructor, as PapildNodala gets its value from Opcija
    // later.
    QuickRep1.element(QStringLiteral("shPapildnodala"))->caption =
        GetNotUseString(Savienojums(), QStringLiteral("N_DEPART"), PapildNodala, QStringLiteral("GNOS"),
                        FormasLietotajs(*this).LietotajaVards);
}

bool TPrApgrArPapNodalu::GrupasBeigasBeforePrint() {
    // Both values are cleared first, so a line the base rejects doesn't keep those of the line
    // before. The base decides before the two lookups, which spares the database queries for lines
    // that don't print.
    m_akcijas.clear();
    m_papildAtlikums = 0;
    if (!TPrApgrIzversta::GrupasBeigasBeforePrint()) return false;
    // read when the line prints, as the stock stands then
    const int prece = ReportSQL.field(u"ISPRECE").asInt();
    m_papildAtlikums = TekosaisAtlikums(Savienojums(), prece, PapildNodala, QStringLiteral("K"));
    m_akcijas = AkcijuTeksts(Savienojums(), &Lasisana(), prece);
    return true;
}

void TPrApgrArPapNodalu::EksportaKolonnas(TExcelExport& e) {
    PievienotKolonnas(e, QStringLiteral("Akcija"), QStringLiteral("Papildus_Atlikums"));
}

void TPrApgrArPapNodalu::EksportaRinda(TExcelExport& e) {
    IestatitVertibas(e);
    e.SetValue(QStringLiteral("Akcija"), m_akcijas);
    e.SetValue(QStringLiteral("Papildus_Atlikums"), QString::asprintf("%.3f", m_papildAtlikums));
}
