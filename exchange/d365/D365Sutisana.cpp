#include "exchange/d365/D365Sutisana.h"
#include "exchange/d365/D365Apmaina.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QStringList>
#include <vector>

QString D365IzrDokuments(D365Vide& v, int pavadzime, const QString& numurs) {
    db::Connection& c = *v.c;
    db::Query q(c, QStringLiteral(
                       "SELECT P.ISN, P.ISNODALA, K.IDKODS, P.DATUMS, P.PASUT_NR, P.KOPSUMMA, P.PVNSUMMA, "
                       "P.BEZPVNSUMMA, G.ARTIKULS5, G.ARTIKULS, G.GNOS, R.CENA, R.PIECENOJ, R.DAUDZUMS, P.NR_PAVADZ "
                       "FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                       "JOIN O_PRCOUT R ON R.ISPAVOUT = P.ISN LEFT JOIN N_KLPREC G ON G.ISN = R.ISPRECE "
                       "WHERE P.ISN = :ISN"));
    q.setParam(u"ISN", pavadzime);
    QStringList elementi;
    bool nesutit = false;
    for (q.open(); !q.eof(); q.next()) {
        if (q.field(u"ARTIKULS5").asString().isEmpty()) {
            v.Status(QStringLiteral("Kļūda sagatavojot PostIZR : Nav 5. artikuls, šo pavadzīmi nesūtām  P/Z Nr. ") +
                     numurs + QStringLiteral(" prece ") + q.field(u"ARTIKULS").asString() + QLatin1Char(' ') +
                     q.field(u"GNOS").asString());
            nesutit = true;
            continue;
        }
        if (nesutit) continue;
        const QString isn = QString::number(q.field(u"ISN").asInt());
        const double cena = q.field(u"CENA").asDouble() * (1 + q.field(u"PIECENOJ").asDouble() / 100);
        elementi << QStringLiteral("{\"Company\":") + D365JsonTeksts(v.uznemums) + QStringLiteral(",\"ISN\":") + isn +
                        QStringLiteral(",\"ISNDepartment\":") + QString::number(q.field(u"ISNODALA").asInt()) +
                        QStringLiteral(",\"VirselClient\":") + D365JsonTeksts(q.field(u"IDKODS").asString()) +
                        QStringLiteral(",\"PackingSlipDate\":\"") +
                        q.field(u"DATUMS").asDate().toString(QStringLiteral("yyyy-MM-dd")) +
                        QStringLiteral("\",\"AssosiatedOrderNum\":") + D365JsonTeksts(q.field(u"PASUT_NR").asString()) +
                        QStringLiteral(",\"PackingSlipSum\":") + D365JsonSkaitlis(q.field(u"KOPSUMMA").asDouble(), 2) +
                        QStringLiteral(",\"VATSum\":") + D365JsonSkaitlis(q.field(u"PVNSUMMA").asDouble(), 2) +
                        QStringLiteral(",\"NoVAT\":") + D365JsonSkaitlis(q.field(u"BEZPVNSUMMA").asDouble(), 2) +
                        QStringLiteral(",\"ISNCheckoutPVZ\":") + isn + QStringLiteral(",\"Product\":") +
                        D365JsonTeksts(q.field(u"ARTIKULS5").asString()) + QStringLiteral(",\"ProductPrice\":") +
                        D365JsonSkaitlis(cena, 5) + QStringLiteral(",\"Quantity\":") +
                        D365JsonSkaitlis(q.field(u"DAUDZUMS").asDouble(), 5) + QStringLiteral(",\"PackingSlipNum\":") +
                        D365JsonTeksts(q.field(u"NR_PAVADZ").asString()) + QLatin1Char('}');
    }
    if (nesutit || elementi.isEmpty()) return {};
    return QStringLiteral("{\"PostIZR\":[") + elementi.join(QLatin1Char(',')) + QStringLiteral("]}");
}

int PostIZR(D365Vide& v, const D365SutisanasAtlase& a) {
    db::Connection& c = *v.c;
    v.Status(QStringLiteral("Procesējam PostIZR..."));
    struct Pavadzime {
        int isn;
        QString numurs;
    };
    std::vector<Pavadzime> saraksts;
    {
        db::Query q(c, QStringLiteral("SELECT P.ISN, P.NR_PAVADZ FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
                                      "WHERE P.D365_READY = 'T' AND COALESCE(P.D365_ID, '') = '' "
                                      "AND COALESCE(K.IDKODS, '') <> '' AND P.ISKLIENT <> :PIRCEJS "
                                      "AND P.D365_SENT IS NULL"));
        q.setParam(u"PIRCEJS", a.inventPircejs);
        for (q.open(); !q.eof(); q.next()) saraksts.push_back({q.field(0).asInt(), q.field(1).asString()});
    }
    db::Query stamp(c, QStringLiteral("UPDATE O_PAVOUT SET D365_SENT = :LAIKS, PZ_BLOK = 'T' WHERE ISN = :ISN"));
    for (const Pavadzime& p : saraksts) {
        v.Suknis();
        const QString dokuments = D365IzrDokuments(v, p.isn, p.numurs);
        if (dokuments.isEmpty()) continue;
        D365Post(v, QStringLiteral("PostIZR"), p.numurs, dokuments, [&] {
            db::SaveScope save(c);
            stamp.setParams({{"LAIKS", core::now()}, {"ISN", p.isn}});
            stamp.exec();
            save.commit();
        });
    }
    v.Status(QStringLiteral("PostIZR OK"));
    return 0;
}

int D365PostDatuApmaina(D365Vide& v, const D365SutisanasAtlase& a) {
    const auto navGatavs = [&v](const char* vards) {
        v.Status(QStringLiteral("Procesējam %1... šajā versijā vēl netiek sūtīts").arg(QLatin1String(vards)));
    };
    navGatavs("PostSAN");
    PostIZR(v, a);
    navGatavs("PostPAR");
    navGatavs("PostPAS");
    navGatavs("PostATGR");
    navGatavs("PostINV");
    return 0;
}
