#include "common/helpers/Mirdex.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"
#include <QFileInfo>

std::optional<double> MirdexSkaitlis(const QString& lauks) {
    return core::parseNumber(lauks.trimmed());
}

namespace {
[[noreturn]] void mirdexKluda(const QString& faila, int rinda, const QString& kas) {
    throw core::Error(QStringLiteral("Failā %1 rindā %2: %3").arg(faila).arg(rinda).arg(kas));
}

double mirdexSkaitlisVaiKluda(const QString& lauks, const QString& faila, int rinda) {
    const auto v = MirdexSkaitlis(lauks);
    if (!v) mirdexKluda(faila, rinda, QStringLiteral("\"%1\" nav skaitlis").arg(lauks.trimmed()));
    return *v;
}
} // namespace

std::vector<MirdexIeraksts> LasitMirdex(const QByteArray& baiti, const QString& faila) {
    std::vector<MirdexIeraksts> ieraksti;
    const QStringList rindas = core::fromCp1257(baiti).split(QLatin1Char('\n'));
    for (int i = 0; i < rindas.size(); ++i) {
        QString teksts = rindas[i];
        if (teksts.endsWith(QLatin1Char('\r'))) teksts.chop(1);
        if (teksts.isEmpty()) break;
        MirdexIeraksts r;
        r.rinda = i + 1;
        r.teksts = teksts;
        r.lauki = teksts.split(QLatin1Char(','));
        const QChar septitais = teksts.size() >= 7 ? teksts[6] : QChar();
        if (septitais == QLatin1Char('X')) {
            r.veids = MirdexIeraksts::Veids::Galva;
            if (r.lauki.size() < 4)
                mirdexKluda(faila, r.rinda, QStringLiteral("galvas ierakstam trūkst lauku"));
            r.numurs = r.lauki[2].trimmed();
            r.klientaKods = r.lauki.mid(3).join(QLatin1Char(',')).trimmed();
            ieraksti.push_back(std::move(r));
            continue;
        }
        r.arVeidu =
            septitais == QLatin1Char('A') || septitais == QLatin1Char('B') || septitais == QLatin1Char('D');
        const int pirmais = r.arVeidu ? 2 : 1; // index of the article
        r.artikuls = r.lauki.value(pirmais).trimmed();
        if (r.artikuls.isEmpty()) break;
        if (r.lauki.size() <= pirmais + 1)
            mirdexKluda(faila, r.rinda, QStringLiteral("preces ierakstam nav daudzuma"));
        r.daudzums = mirdexSkaitlisVaiKluda(r.lauki[pirmais + 1], faila, r.rinda);
        if (r.lauki.size() > pirmais + 2) {
            const QString cena = r.lauki.mid(pirmais + 2).join(QLatin1Char(','));
            if (!cena.trimmed().isEmpty()) r.cena = mirdexSkaitlisVaiKluda(cena, faila, r.rinda);
        }
        ieraksti.push_back(std::move(r));
    }
    return ieraksti;
}

namespace {
// A record holds at most 198 characters; a longer line is no scanner's.
constexpr qsizetype kSkeneraRindasGarums = 4096;
} // namespace

int LasitSkeneraRindas(const QByteArray& baiti, const QString& faila,
                       const std::function<void(const SkeneraRinda&)>& rinda) {
    const QString vards = QFileInfo(faila).fileName();
    const QString formats = QStringLiteral("skenera .BAR");
    int nepabeigta = 0;
    bool irRinda = false;
    core::forEachOuterLine(baiti, {vards, 0}, kSkeneraRindasGarums,
                           [&](int nr, QByteArrayView teksts, QByteArrayView ar) {
                               for (const char ch : teksts)
                                   if ((uchar(ch) < 0x20 && ch != '\t') || ch == 0x7f)
                                       throw core::Error(core::outerFormatMessage({vards, nr}, formats));
                               if (teksts.trimmed().isEmpty()) return;
                               // no line end after it: the file ends inside this line
                               if (ar.size() == teksts.size()) {
                                   if (!irRinda)
                                       throw core::Error(core::outerFormatMessage({vards, nr}, formats));
                                   nepabeigta = nr;
                                   return;
                               }
                               irRinda = true;
                               rinda({nr, teksts.toByteArray(), ar.toByteArray()});
                           });
    return nepabeigta;
}

QString SkeneraNepabeigtaRinda(const QString& faila, int rinda, int ielasitas) {
    return QStringLiteral("Fails %1 beidzas %2. rindas vidū, tāpēc tā nav ielasīta (fails var būt nepilns); "
                          "ielasītas %3 rindas. Pārbaudiet %2. rindu un, ja vajag, ievadiet to ar roku.")
        .arg(QFileInfo(faila).fileName())
        .arg(rinda)
        .arg(ielasitas);
}
