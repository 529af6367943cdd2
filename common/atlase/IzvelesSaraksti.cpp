#include "common/atlase/IzvelesSaraksti.h"
#include "common/helpers/Kodesana.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"

std::set<qint64> IzvelesAtslegas(const QString& saraksts) {
    std::set<qint64> r;
    for (const QString& d : saraksts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 k = d.trimmed().toLongLong(&ok);
        if (ok) r.insert(k);
    }
    return r;
}

std::vector<AtlasesRinda> NodaluIzvelesRindas(db::Connection& c, const QString& lietotajaNodalas,
                                              bool pecKlasifVisasNod) {
    const std::set<qint64> atlautas = IzvelesAtslegas(lietotajaNodalas);
    const bool visas = lietotajaNodalas.trimmed().isEmpty() || pecKlasifVisasNod;
    db::Query q(c,
                QStringLiteral(
                    "SELECT GNOS, ISN FROM N_DEPART WHERE FLAG_3D <> 'T' OR FLAG_3D IS NULL ORDER BY GNOS"));
    q.open();
    std::vector<AtlasesRinda> r;
    for (; !q.eof(); q.next()) {
        const qint64 isn = q.field(1).asInt64();
        if (visas || atlautas.count(isn)) r.push_back({isn, q.field(0).asString()});
    }
    return r;
}

std::vector<AtlasesRinda> AgentuIzvelesRindas(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT GNOS, ISN FROM N_AGENTS WHERE N_AGENTS.ISN > 1"));
    q.open();
    std::vector<AtlasesRinda> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(1).asInt64(), q.field(0).asString()});
    return r;
}

bool AizliegtoGrupuSarakstsSatur(const QString& saraksts, qint64 grupa) {
    return saraksts.contains(QLatin1Char('|') + QString::number(grupa) + QLatin1Char('|'));
}

QString AizliegtoGrupuSaraksts(const QString& saraksts, qint64 grupa, bool aizliegta) {
    const QString elements = QLatin1Char('|') + QString::number(grupa) + QLatin1Char('|');
    if (aizliegta) return saraksts.contains(elements) ? saraksts : saraksts + elements;
    QString r = saraksts;
    r.remove(elements);
    return r;
}

std::vector<LietotajaAizliegums> GrupasLietotaji(db::Connection& c, qint64 grupa) {
    db::Query q(c, QStringLiteral("SELECT ISN, GNOS, PRGRUPAS FROM O_USERS"));
    q.open();
    std::vector<LietotajaAizliegums> r;
    for (; !q.eof(); q.next())
        r.push_back({q.field(0).asInt64(), DekodetTekstu(q.field(1).asString()),
                     AizliegtoGrupuSarakstsSatur(q.field(2).asString(), grupa)});
    return r;
}

int SaglabatGrupasLietotajus(db::Connection& c, qint64 grupa, const std::set<qint64>& aizliegtiem) {
    struct Maina {
        qint64 isn;
        QString bija, bus;
    };
    std::vector<Maina> mainas;
    {
        db::Query q(c, QStringLiteral("SELECT ISN, PRGRUPAS FROM O_USERS"));
        q.open();
        for (; !q.eof(); q.next()) {
            const qint64 isn = q.field(0).asInt64();
            const QString bija = q.field(1).asString();
            const QString bus = AizliegtoGrupuSaraksts(bija, grupa, aizliegtiem.count(isn) > 0);
            if (bus != bija) mainas.push_back({isn, bija, bus});
        }
    }
    // The shared transaction stays open for the caller's next save, so a refused row is undone
    // here by writing the rows already changed back.
    db::Query u(c, QStringLiteral("UPDATE O_USERS SET PRGRUPAS = :PRGRUPAS WHERE ISN = :ISN"));
    size_t rakstiti = 0;
    try {
        for (; rakstiti < mainas.size(); ++rakstiti) {
            u.setParam(u"PRGRUPAS", mainas[rakstiti].bus);
            u.setParam(u"ISN", mainas[rakstiti].isn);
            u.exec();
        }
    } catch (...) {
        for (size_t i = 0; i < rakstiti; ++i) {
            u.setParam(u"PRGRUPAS", mainas[i].bija);
            u.setParam(u"ISN", mainas[i].isn);
            u.exec();
        }
        throw;
    }
    return int(mainas.size());
}

std::vector<qint64> SertifikatuAtslegas(db::Connection& c, const QStringList& rindas) {
    std::vector<qint64> r;
    db::Query q(c, QStringLiteral("SELECT ISN FROM N_SERTIF WHERE GNOS = :GNOS"));
    for (const QString& rinda : rindas) {
        if (rinda.trimmed().isEmpty()) continue; // no certificate without a number
        q.close();
        q.setParam(u"GNOS", rinda);
        q.open();
        qint64 isn = q.eof() ? 0 : q.field(0).asInt64();
        if (isn == 0)
            isn = db::insertReturning(
                c, QStringLiteral("INSERT INTO N_SERTIF (GNOS) VALUES (:GNOS) RETURNING ISN"),
                {{"GNOS", rinda}});
        r.push_back(isn);
    }
    return r;
}
