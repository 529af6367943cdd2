/*
 * Answers three independent questions about transport and goods: the text line of a vehicle, the
 * goods item behind a certificate, and the number of units behind a scanned package code. Each
 * function reads what it needs by key or name and keeps nothing between calls. A row that is not
 * found is no error; it gives an empty text, 0 or the unchanged quantity.
 */
#include "common/numbering/Transports.h"
#include "common/data/Vaicajumi.h"
#include "platform/db/Sql.h"

QString AutoTeksts(db::Connection& c, int masina) {
    db::Query q(c, QStringLiteral("SELECT GNOS, VALSTS_NR, PIEKEBES_NR, VADITAJS, REGNR, "
                                  "UZNEMUMA_GNOS FROM N_MASINA WHERE ISN = :ISN"));
    q.setParam(u"ISN", masina);
    q.open();
    if (q.eof()) return {};
    QString t = q.field(u"GNOS").asString();
    // Each label brings its own leading space, so the parts need no separator: a vehicle named
    // "Furgons" with only a plate gives "Furgons Valsts Nr.:AB-1234".
    const auto pievienot = [&](const char* zime, const char* kol) {
        const QString v = q.field(QString::fromLatin1(kol)).asString();
        if (!v.isEmpty()) t += QString::fromUtf8(zime) + v;
    };
    pievienot(" Aut.vad.:", "VADITAJS");
    pievienot(" Valsts Nr.:", "VALSTS_NR");
    pievienot(" Piekabe:", "PIEKEBES_NR");
    pievienot(" Pārvad.nos.:", "UZNEMUMA_GNOS");
    pievienot(" Pārvad.Reg.Nr:", "REGNR");
    return t;
}

int SertifikatiPrecei(db::Connection& c, const QString& sertifikats, int& sertifikataAtslega) {
    sertifikataAtslega = 0;
    const int s = db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_SERTIF WHERE GNOS = :GNOS"),
                                  {{"GNOS", sertifikats}}, 0);
    // This also stops the 0 of an unknown name, which would otherwise be searched for in the goods
    // rows below.
    if (s <= 10) return 0;
    // O_PRECE is asked first and O_PRATL_PRC only when it has no such row. The certificate's key
    // is handed back only together with a goods row, otherwise it stays 0.
    for (const QString& t : {QStringLiteral("O_PRECE"), QStringLiteral("O_PRATL_PRC")}) {
        db::Query q(c, QStringLiteral("SELECT FIRST 1 ISPRECE, ISSERTIF FROM %1 WHERE ISSERTIF = :S").arg(t));
        q.setParam(u"S", s);
        q.open();
        if (!q.eof()) {
            sertifikataAtslega = q.field(u"ISSERTIF").asInt();
            return q.field(u"ISPRECE").asInt();
        }
    }
    return 0;
}

double KastesPaletesEAN(db::Connection& c, int prece, const QString& kods, bool visasKastes,
                        double daudzums) {
    db::Query q(c, QStringLiteral("SELECT SKKASTE, SKKASTELIELA, SKPALETE, EAN_KASTE, "
                                  "EAN_KASTELIELA, EAN_PALETE FROM N_KLPREC WHERE ISN = :ISN"));
    q.setParam(u"ISN", prece);
    q.open();
    if (q.eof()) return daudzums;
    const double kaste = q.field(u"SKKASTE").asDouble(), liela = q.field(u"SKKASTELIELA").asDouble(),
                 palete = q.field(u"SKPALETE").asDouble();
    // `visasKastes` makes the code irrelevant: 3 with 12 in a box gives 36 whatever was scanned. A
    // package size of 0 is passed over, so a missing size cannot turn the quantity into 0.
    if (kaste > 0 && (kods == q.field(u"EAN_KASTE").asString() || visasKastes)) return daudzums * kaste;
    if (liela > 0 && kods == q.field(u"EAN_KASTELIELA").asString()) return daudzums * liela;
    if (palete > 0 && kods == q.field(u"EAN_PALETE").asString()) return daudzums * palete;
    return daudzums;
}
