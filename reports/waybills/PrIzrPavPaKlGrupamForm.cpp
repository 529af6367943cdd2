/*
 * Totals the period's sales waybills by client group, one line per group and a grand total, with
 * the discount and other expenses shown beside the sums. The query returns one row per waybill,
 * sorted by group name, and the report adds these rows up in the group footer and the closing
 * band. The detail band has no height, so single waybills are counted but not seen. Returns are
 * not part of the figures.
 */
#include "reports/waybills/PrIzrPavPaKlGrupamForm.h"

#include "reports/ramis/AtlasesJosla.h"
#include "reports/waybills/PavadzimjuSql.h"

TPrIzrPavPaKlGrupam::TPrIzrPavPaKlGrupam(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrIzrPavPaKlGrupam"),
                          QStringLiteral("IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA)")) {
    StandartaAtlasesJosla();
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand2->height = 0; // one line per group, none per waybill
    // The group breaks on the name, not on a key, so two client groups with the same name come out
    // as one line.
    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("KLGRUPA")}, 0, 5);
    rep::Band* beigas = grupa->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    QRBand3->height = 14;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    QRBand3->addLabel(QStringLiteral("lbKlGrupa"), 0, 1, 58, 12, QStringLiteral("Klientu grupa"))->font =
        virsraksti;
    rep::Element* nos = beigas->addField(QStringLiteral("KLGRUPA"), 0, 0.5, 58, 4, QStringLiteral("KLGRUPA"));
    nos->font = teksts;
    nos->stretch = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 58, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    // grupai and visiem name the group sum and the grand sum of one column and must differ, as
    // both are added to the same report. The heading label takes its name from grupai.
    struct Kolonna {
        const char *grupai, *visiem, *virsraksts, *lauks, *maska;
    };
    const Kolonna kolonnas[] = {
        {"ShPardBezPVN", "ShSPardBezPVN", "Pavadzīmes summa bez PVN", "BEZPVNSUMMA", "#0.00"},
        {"ShPVN", "ShSPVN", "Pavadzīmes PVN summa", "PVNSUMMA", "#0.00"},
        {"ShKopa", "ShSKopa", "Kopējā pavadzīmes summa", "KOPSUMMA", "#0.00"},
        {"ShAtlaide", "ShSAtlaide", "Tajā skaitā atlaide bez PVN", "ATLAIDE", "#0.000"},
        {"ShCitas1", "ShSCitas1", "Tajā skaitā citas izmakasas 1", "CITAS_IZM", "#0.00"},
        {"ShCitas2", "ShSCitas2", "Tajā skaitā citas izmakasas 2", "CITAS2_IZM", "#0.00"},
    };
    // The first 59 units belong to the group name. Columns are 21 wide and start 22 apart, so the
    // sixth begins at 169 and ends at 190.
    double x = 59;
    for (const Kolonna& k : kolonnas) {
        rep::Element* c = QRBand3->addLabel(QStringLiteral("lb") + QString::fromLatin1(k.grupai), x, 1, 21,
                                            12, QString::fromUtf8(k.virsraksts));
        c->font = virsraksti;
        c->stretch = true;
        c->align = Qt::AlignRight | Qt::AlignTop;
        const QString lauks = QString::fromLatin1(k.lauks), maska = QString::fromLatin1(k.maska);
        // The sum given grupa covers one client group, while the one without it runs over the
        // whole report.
        rep::Sum* g = QuickRep1.addSum(QString::fromLatin1(k.grupai), lauks, grupa);
        rep::Sum* v = QuickRep1.addSum(QString::fromLatin1(k.visiem), lauks);
        // Both bands use the same x and width, which keeps the grand total under the group
        // figures; only the offset from the top and the font differ.
        for (auto [josla, summa] : {std::pair{beigas, g}, std::pair{QRBand4, v}}) {
            rep::Element* e = josla->addSum(summa->name, x, josla == QRBand4 ? 1 : 0.5, 21, 4, summa, maska);
            e->align = Qt::AlignRight | Qt::AlignTop;
            e->font = josla == QRBand4 ? virsraksti : teksts;
        }
        x += 22;
    }
}

QString TPrIzrPavPaKlGrupam::VeidotVaicajumu(db::Params& p) const {
    // The LEFT JOIN to N_KLGRUP keeps waybills of clients without a group, and COALESCE gives them
    // a common non-null name, so the grand total still includes them. GROUP BY undoes the
    // repetition caused by joining the goods lines, so each waybill's sums count once. Sorting by
    // column 2 is what keeps a group's waybills together for the footer.
    return QStringLiteral(
               "SELECT O_PAVOUT.ISN, COALESCE(N_KLGRUP.GNOS, '') KLGRUPA, O_PAVOUT.KOPSUMMA, "
               "O_PAVOUT.PVNSUMMA, O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.CITAS_IZM, O_PAVOUT.CITAS2_IZM, ") +
           RinduAtlaideBezPvn() +
           QStringLiteral(" ATLAIDE FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "LEFT JOIN N_KLGRUP ON N_KLIENT.ISKLGRUPA = N_KLGRUP.ISN "
                          "LEFT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &StrukturvWhere, &AgentuWhere},
                       QStringLiteral("O_PAVOUT"), QStringLiteral("ATL"), p) +
           QStringLiteral(" GROUP BY O_PAVOUT.ISN, N_KLGRUP.GNOS, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, "
                          "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.CITAS_IZM, O_PAVOUT.CITAS2_IZM "
                          "ORDER BY 2, 1");
}
