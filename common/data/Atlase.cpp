#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "platform/db/SaveScope.h"
#include <QSet>

db::Condition VeidotAtlasesWhere(std::initializer_list<db::Condition> nosacijumi) {
    db::Condition r;
    for (const db::Condition& n : nosacijumi)
        r.add(n);
    return r;
}

// ---- selection templates

namespace {

QStringList atlaseLasitSablonus(const QString& kolonna) {
    db::Query q(*MainFormDati->ZOVADE_DB, QStringLiteral("SELECT %1 FROM N_ISI2").arg(kolonna));
    q.open();
    const QString teksts = q.eof() ? QString() : q.field(0).asString();
    QStringList rindas = teksts.split(QLatin1Char('\n'));
    if (rindas.last().isEmpty()) rindas.removeLast(); // text ending in a line feed, or empty text
    return rindas;
}

AtlasesSablons atlaseSadalit(const QString& rinda) {
    const int p = rinda.indexOf(QLatin1Char('='));
    if (p < 0) return {QString(), rinda};
    return {rinda.left(p), rinda.mid(p + 1)};
}

void atlaseRakstitSablonus(const QString& kolonna, const QStringList& rindas) {
    QString teksts;
    for (const QString& r : rindas)
        teksts += r + QLatin1Char('\n');
    db::SaveScope save(*MainFormDati->ZOVADE_DB);
    db::Query q(*MainFormDati->ZOVADE_DB, QStringLiteral("UPDATE N_ISI2 SET %1=:SABLONI").arg(kolonna));
    q.setParam(u"SABLONI", teksts);
    q.exec();
    save.commit();
}

void atlaseSaglabat(const QString& kolonna, const QString& nosaukums, const QString& atslegas) {
    QStringList rindas = atlaseLasitSablonus(kolonna);
    const QString jauna = nosaukums + QLatin1Char('=') + atslegas;
    bool aizvietots = false;
    for (QString& r : rindas)
        if (atlaseSadalit(r).nosaukums == nosaukums) {
            r = jauna;
            aizvietots = true;
            break;
        }
    if (!aizvietots) rindas << jauna;
    atlaseRakstitSablonus(kolonna, rindas);
}

std::vector<AtlasesSablons> atlaseSaraksts(const QString& kolonna) {
    std::vector<AtlasesSablons> r;
    for (const QString& rinda : atlaseLasitSablonus(kolonna))
        r.push_back(atlaseSadalit(rinda));
    return r;
}

void atlaseDzest(const QString& kolonna, const QString& nosaukums) {
    QStringList rindas = atlaseLasitSablonus(kolonna);
    for (int i = 0; i < rindas.size(); ++i)
        if (atlaseSadalit(rindas[i]).nosaukums == nosaukums) {
            rindas.removeAt(i);
            break;
        }
    atlaseRakstitSablonus(kolonna, rindas);
}

const QString kNodaluSabloni = QStringLiteral("NODALUSABLONI");
const QString kKlGrupuSabloni = QStringLiteral("KLGRUPUSABLONI");

} // namespace

void NodaluSablonuAtslegasSaglabat(const QString& nosaukums, const QString& atslegas) {
    atlaseSaglabat(kNodaluSabloni, nosaukums, atslegas);
}
std::vector<AtlasesSablons> NodaluSablonuSaraksts() {
    return atlaseSaraksts(kNodaluSabloni);
}
void NodaluSablonsDzest(const QString& nosaukums) {
    atlaseDzest(kNodaluSabloni, nosaukums);
}
void KlGrupuSablonaAtslegasSaglabat(const QString& nosaukums, const QString& atslegas) {
    atlaseSaglabat(kKlGrupuSabloni, nosaukums, atslegas);
}
std::vector<AtlasesSablons> KlGrupuSablonuSaraksts() {
    return atlaseSaraksts(kKlGrupuSabloni);
}
void KlGrupuSablonsDzest(const QString& nosaukums) {
    atlaseDzest(kKlGrupuSabloni, nosaukums);
}

QString SablonaSarakstaTeksts(const QString& nosaukums, qint64 isn) {
    return nosaukums + QString(150, QLatin1Char(' ')) + QLatin1Char('|') + QString::number(isn) +
           QLatin1Char('|');
}

QString SablonaAtslegasDala(const QString& teksts) {
    const int p = teksts.indexOf(QLatin1Char('|'));
    return p < 0 ? QString() : teksts.mid(p);
}

// ---- classifier trees

std::vector<KokaMezglaRinda> KokaRindas(const QString& tabula, qint64 vecaks, qint64 klients, bool ar3D,
                                  bool parvietojumamUz) {
    static const QSet<QString> atlautas = {
        "N_DEPART",      "N_AGENTS",      "N_KLGRUP",       "N_TIKLS",       "N_KLGRUPPAP1",
        "N_PAPILDGRUP1", "N_PAPILDGRUP2", "N_PAPILDGRUP3",  "N_PAPILDGRUP4", "N_PAPILDGRUP5",
        "N_PAPILDGRUP6", "N_PAPILDGRUP7", "DRELMARK_AGENTS"};
    const QString t = db::checkedIdentifier(tabula, atlautas);
    const bool drelmark = t == QLatin1String("DRELMARK_AGENTS");
    const QString no = drelmark ? QStringLiteral("N_AGENTS") : t;

    QString sql;
    if (drelmark && vecaks == 0) {
        // agents without members at the top; group agents at the top with their members below
        sql = QStringLiteral(
            "SELECT A.GNOS, 0 AS ISPARENT, A.ISN, 1 AS KARTA FROM N_AGENTS A "
            "WHERE NOT EXISTS (SELECT 1 FROM N_AGENTS B WHERE B.ISPARENT = A.ISN AND B.ISN <> A.ISN) "
            "UNION ALL "
            "SELECT A.GNOS, COALESCE(A.ISPARENT, 0), A.ISN, 2 FROM N_AGENTS A "
            "WHERE EXISTS (SELECT 1 FROM N_AGENTS B WHERE B.ISPARENT = A.ISN AND B.ISN <> A.ISN) "
            "AND COALESCE(A.ISPARENT, 0) = :ISPARENT "
            "ORDER BY 4, 2, 1");
    } else {
        if (vecaks == 0)
            sql = QStringLiteral("SELECT GNOS, ISPARENT, ISN FROM %1 WHERE (ISPARENT = :ISPARENT OR "
                                 "ISPARENT = ISN OR ISPARENT IS NULL)")
                      .arg(no);
        else // a row that is its own parent would otherwise load under itself without end
            sql = QStringLiteral("SELECT GNOS, ISPARENT, ISN FROM %1 WHERE ISPARENT = :ISPARENT AND ISN <> "
                                 ":ISPARENT")
                      .arg(no);
        if (klients != 0) sql += QStringLiteral(" AND ISKLIENT=%1").arg(klients);
        if (!ar3D) sql += QStringLiteral(" AND (FLAG_3D IS NULL OR FLAG_3D='' OR FLAG_3D='F') ");
        if (t == QLatin1String("N_DEPART") && !MainFormDati->LietotajaNodalas.trimmed().isEmpty() &&
            !(parvietojumamUz && MainFormDati->PARV_VISAS_NOD)) {
            const auto nodalas = db::parseKeyList(MainFormDati->LietotajaNodalas);
            if (!nodalas.empty()) sql += QStringLiteral(" AND ISN IN(%1) ").arg(db::keyListSql(nodalas));
        }
        sql += QStringLiteral(" ORDER BY COALESCE(ISPARENT,0), GNOS ASCENDING");
    }

    std::vector<KokaMezglaRinda> rindas;
    db::Query q(*MainFormDati->ZOVADE_DB, sql);
    q.setParam(u"ISPARENT", vecaks);
    q.open();
    for (; !q.eof(); q.next())
        rindas.push_back({q.field(0).asString(), q.field(1).asInt64(), q.field(2).asInt64()});
    return rindas;
}

// ---- goods groups

namespace {

bool atlaseSarakstaElements(const QString& saraksts, const QString& elements) {
    const QStringList dalas = saraksts.split(QLatin1Char(','));
    for (const QString& d : dalas)
        if (d.trimmed() == elements) return true;
    return false;
}

} // namespace

QString GrupasVecaki(qint64 grupa, const QString& savaktie) {
    const QString atsl = QString::number(grupa);
    QString r = atlaseSarakstaElements(savaktie, atsl) ? QString() : atsl;
    db::Query q(*MainFormDati->ZOVADE_DB, QStringLiteral("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :ISN"));
    q.setParam(u"ISN", grupa);
    q.open();
    if (q.eof()) return r;
    const QString vecaks = QString::number(q.field(0).asInt64());
    q.close();
    if (atlaseSarakstaElements(r, vecaks) || atlaseSarakstaElements(savaktie, vecaks)) return r;
    if (!r.isEmpty()) r += QLatin1Char(',');
    r += vecaks;
    const QString talak = GrupasVecaki(vecaks.toLongLong(), r);
    if (!talak.isEmpty()) r += QLatin1Char(',') + talak;
    return r;
}

QString AplauztTekstu(const QString& teksts, int maksGarums, QString& atlikums) {
    if (teksts.size() <= maksGarums) {
        atlikums.clear();
        return teksts;
    }
    // last blank among the characters 1 … max-1 (0-based: 0 … max-2)
    const int p = maksGarums >= 2 ? teksts.lastIndexOf(QLatin1Char(' '), maksGarums - 2) : -1;
    if (p >= 0) {
        atlikums = teksts.mid(p + 1);
        return teksts.left(p);
    }
    const int n = qMax(maksGarums, 0);
    atlikums = teksts.mid(n);
    return teksts.left(n);
}

QString PVNReversaKods(int veids) {
    return veids >= 1 && veids <= 9 ? QStringLiteral("R%1").arg(veids) : QString();
}
