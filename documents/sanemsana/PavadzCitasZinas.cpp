/*
 * Helpers for the additional data of a receiving waybill: ledger accounts, VAT on costs, links to
 * later waybills and attached documents. Account presets are turned into one-line texts for the
 * user to choose from, and the chosen text is later taken apart again to fill the row, so the
 * markers in both directions must agree. The functions that change the waybill set fields of the
 * dataset passed in and leave posting to the caller; they act only while it is being inserted or
 * edited.
 */
#include "documents/sanemsana/PavadzCitasZinas.h"
#include "common/data/Valodas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>

namespace {

struct CzVariants {
    const char* prefikss;
    const char* nosaukums;
    bool arPvn;
};
// prefikss is the start of the column names (_D, _K and _PVN are added) and nosaukums the label.
// Each label ends in "D-", the marker by which KontejumsNoTeksta finds the debit account; arPvn is
// false where no VAT column is read.
const CzVariants czVarianti[] = {
    {"PRECE_18", " Prece 21% D-", true},          {"PRECE_5", " Prece 5% D-", true},
    {"PRECE_12", " Prece 12% D-", true},          {"PRECE_0", " Prece 0% D-", false},
    {"DEPOZITATARA", " Tara D-", false},          {"PRECEVAL_18", " Prece valūtā 21% D-", true},
    {"PRECEVAL_5", " Prece valūtā 5% D-", true},  {"PRECEVAL_12", " Prece valūtā 12% D-", true},
    {"PRECEVAL_0", " Prece valūtā 0% D-", false},
};

// Returns what follows the first occurrence of the marker, up to the next space or the end of the
// text: from "D-2130 K-5310" the marker "K-" gives "5310". A missing marker gives an empty string.
QString czPec(const QString& teksts, const QString& zime) {
    const qsizetype i = teksts.indexOf(zime);
    if (i < 0) return {};
    const qsizetype sak = i + zime.size();
    const qsizetype beig = teksts.indexOf(QLatin1Char(' '), sak);
    return teksts.mid(sak, beig < 0 ? -1 : beig - sak);
}

bool czRedigejama(const db::DataSet& g) {
    return g.state() == db::DataSet::State::Insert || g.state() == db::DataSet::State::Edit;
}

} // namespace

QList<KontejumaVariants> KontejumaVarianti(db::Connection& c) {
    QList<KontejumaVariants> l;
    // Each row can yield up to nine texts, one for each variant with at least one account filled
    // in.
    db::Query q(c, QStringLiteral("SELECT * FROM O_PAVADZKONTI"));
    for (q.open(); !q.eof(); q.next()) {
        const QString gnos = q.field(u"GNOS").asString();
        for (const CzVariants& v : czVarianti) {
            const QString p = QString::fromLatin1(v.prefikss);
            const QString d = q.field(p + QStringLiteral("_D")).asString().trimmed();
            const QString k = q.field(p + QStringLiteral("_K")).asString().trimmed();
            const QString pvn =
                v.arPvn ? q.field(p + QStringLiteral("_PVN")).asString().trimmed() : QString();
            if (d.isEmpty() && k.isEmpty() && pvn.isEmpty()) continue;
            QString t = gnos + QString::fromUtf8(v.nosaukums) + d + QStringLiteral(" K-") + k;
            if (v.arPvn) t += QStringLiteral(" PVN-") + pvn;
            // The padding doesn't disturb reading the text back, as czPec stops at the first space
            // after an account.
            t += QString(16, QLatin1Char(' '));
            l.append({t, d, k, pvn});
        }
    }
    return l;
}

KontejumaVariants KontejumsNoTeksta(const QString& teksts) {
    return {teksts, czPec(teksts, QStringLiteral("D-")), czPec(teksts, QStringLiteral("K-")),
            czPec(teksts, QStringLiteral("PVN-"))};
}

// Outside insert or edit the call does nothing and reports nothing.
void PieliktKontejumu(db::DataSet& g, const QString& teksts) {
    if (!czRedigejama(g)) return;
    const KontejumaVariants v = KontejumsNoTeksta(teksts);
    // "Prece" also occurs in the foreign-currency labels, so these fill the goods accounts too; a
    // text without it goes to the packaging (TARA) accounts.
    const bool prece = teksts.contains(QLatin1String("Prece"));
    g.field(prece ? u"PREC_DEB" : u"TARA_DEB").setValue(v.debets);
    g.field(prece ? u"PREC_KRED" : u"TARA_KRED").setValue(v.kredits);
    // Without a VAT account the VAT fields keep their earlier values. Otherwise the VAT is
    // credited to the same account as the goods.
    if (!v.pvn.isEmpty()) {
        g.field(prece ? u"PRPVN_DEB" : u"TAPVN_DEB").setValue(v.pvn);
        g.field(prece ? u"PRPVN_KRED" : u"TAPVN_KRED").setValue(v.kredits);
    }
}

std::optional<double> IzmaksuPvnPriekslikums(double summa, double pvn, bool piegadatajsBezPvn,
                                             double defPvn) {
    // A VAT amount of a cent or more, of either sign, counts as already entered and is not
    // replaced. Otherwise 200 at 21 % suggests 42.00.
    if (piegadatajsBezPvn || std::fabs(pvn) >= 0.01) return std::nullopt;
    return core::roundMoney(summa * defPvn / 100);
}

bool PiegadatajsBezPvn(db::Connection& c, int klients) {
    return db::scalar<QString>(c, QStringLiteral("SELECT NAVAPGRNOD FROM N_KLIENT WHERE ISN = :ISN"),
                               {{"ISN", klients}})
               .trimmed() == QLatin1String("T");
}

// A true flag keeps its link; a false one resets it to 0, the value that PardotVisu and
// ParvietotVisu take as not yet sold or moved.
void NonemtPavadzSaites(db::DataSet& g, bool izrakstitaVisa, bool parvietotaVisa) {
    if (!czRedigejama(g)) return;
    if (!izrakstitaVisa) g.field(u"ISPAVOUT").setValue(0);
    if (!parvietotaVisa) g.field(u"ISPARVPAV").setValue(0);
}

QString PievienotDokumentu(db::DataSet& g, const QString& cels, int vieta) {
    if (!czRedigejama(g))
        return QStringLiteral("lai pievienotu dokuemtu jābūt 'Labot' vai 'Jauns' režīmā !!!");
    // The file is opened before any field is touched, so a bad path leaves the row as it was.
    // vieta picks the pair ATTACH_n and ATTACH_n_NAME, and the name is cut to 200 characters.
    QFile f(cels);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return QStringLiteral("Fails netika atrasts: ") + cels;
    const QString n = QString::number(vieta);
    g.field(QStringLiteral("ATTACH_") + n).setValue(f.readAll());
    g.field(QStringLiteral("ATTACH_%1_NAME").arg(n)).setValue(QFileInfo(cels).fileName().left(200));
    return {};
}

QString ApskatitDokumentu(db::DataSet& g, int vieta, const QString& mape, QString* cels) {
    const QString n = QString::number(vieta);
    const QString vards = g.field(QStringLiteral("ATTACH_%1_NAME").arg(n)).asString().trimmed();
    // only the last part of the name: a typed folder or ".." never leaves the report folder
    QString bazes = vards.section(QRegularExpression(QStringLiteral("[/\\\\:]")), -1).trimmed();
    if (bazes == QLatin1String(".") || bazes == QLatin1String("..")) bazes.clear();
    if (vards.isEmpty() || bazes.isEmpty())
        return TranslateLine(QStringLiteral("o_pavadzCitasZinas"), QStringLiteral("ApskatitDokumentu1"),
                             QStringLiteral("Nav norādīts dokumenta faila vārds !!!"));
    const QString kur = QDir(mape).filePath(bazes);
    // An existing file of the same name in the folder is overwritten.
    QFile f(kur);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("Nevar ierakstīt failu: ") + kur;
    f.write(g.field(QStringLiteral("ATTACH_") + n).asBytes());
    // Closed before it is opened for viewing, so that the buffered content is on disk by then.
    f.close();
    if (cels) *cels = kur;
    proc::openFile(kur);
    return {};
}
