#include "exchange/warehouse/VisionLasitaji.h"

#include "common/helpers/TekstaFails.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/OuterValues.h"

#include <functional>

namespace {

// A record is some 200 characters; a line far past that is no report of the warehouse.
constexpr qsizetype kRindasGarums = 4096;

struct Ieraksts {
    QString teksts;
    core::OuterPlace vieta;
    bool bezBeigam = false; // the file ends inside this line

    // A fixed-width field by its 1-based first position; a short line gives what there is.
    QString lauks(int pozicija, int platums) const { return teksts.mid(pozicija - 1, platums); }
    QDate datums(int pozicija) const {
        return core::outerDate(lauks(pozicija, 8), vieta, QStringLiteral("datums"), u"yyyyMMdd");
    }
    // The warehouse writes its quantities with the workstation's decimal separator.
    double daudzums(int pozicija) const {
        return core::outerNumber(lauks(pozicija, 9), vieta, QStringLiteral("daudzums"),
                                 core::OuterNumber::Quantity,
                                 core::OuterNumberFormat{core::decimalSeparator(), false});
    }
    // A last line without its end that stops before the record's last field ends was cut there.
    void pilns(int garums, const QString& formats) const {
        if (bezBeigam && teksts.size() < garums) throw core::Error(core::outerFormatMessage(vieta, formats));
    }
};

// Each line of the report in file order is a record, a blank one too (it names no day).
void ieraksti(const QByteArray& baiti, const QString& vards, const QString& formats,
              const std::function<void(const Ieraksts&)>& ieraksts) {
    // decoded first: a UTF-16 report's line ends are not single bytes
    const QByteArray teksts = AtkodetTekstaFailu(baiti).toUtf8();
    core::forEachOuterLine(
        teksts, {vards, 0}, kRindasGarums, [&](int nr, QByteArrayView rinda, QByteArrayView arBeigam) {
            Ieraksts r{QString::fromUtf8(rinda), {vards, nr}, rinda.size() == arBeigam.size()};
            for (const QChar ch : std::as_const(r.teksts))
                if ((ch.unicode() < 0x20 && ch != u'\t') || ch.unicode() == 0x7f)
                    throw core::Error(core::outerFormatMessage(r.vieta, formats));
            ieraksts(r);
        });
}

} // namespace

std::vector<VisionAtlikums> LasitVisionIR(const QByteArray& baiti, const QString& vards) {
    const QString formats = QStringLiteral("VISION atlikumu (IR)");
    std::vector<VisionAtlikums> r;
    ieraksti(baiti, vards, formats, [&](const Ieraksts& x) {
        x.pilns(57, formats);
        VisionAtlikums a;
        a.rinda = x.vieta.line;
        a.datums = x.datums(2);
        a.artikuls = x.lauks(10, 30).trimmed();
        a.daudzumi[0] = x.daudzums(40);
        a.daudzumi[1] = x.daudzums(49);
        r.push_back(a);
    });
    return r;
}

std::vector<VisionKorekcija> LasitVisionAD(const QByteArray& baiti, const QString& vards) {
    const QString formats = QStringLiteral("VISION korekciju (AD)");
    std::vector<VisionKorekcija> r;
    ieraksti(baiti, vards, formats, [&](const Ieraksts& x) {
        x.pilns(93, formats);
        VisionKorekcija k;
        k.rinda = x.vieta.line;
        k.numurs = x.lauks(2, 8).trimmed();
        k.kods = x.lauks(10, 2);
        k.datums = x.datums(42);
        k.artikuls = x.lauks(55, 30);
        k.daudzums = x.daudzums(85);
        r.push_back(k);
    });
    return r;
}

std::vector<VisionSanemsana> LasitVisionFC(const QByteArray& baiti, const QString& vards) {
    const QString formats = QStringLiteral("VISION saņemšanas (FC)");
    std::vector<VisionSanemsana> r;
    ieraksti(baiti, vards, formats, [&](const Ieraksts& x) {
        VisionSanemsana s;
        s.rinda = x.vieta.line;
        s.numurs = x.lauks(2, 20).trimmed();
        s.izpildits = x.lauks(30, 1) == QLatin1String("P");
        x.pilns(s.izpildits ? 202 : 30, formats);
        if (s.izpildits) {
            s.sanemts = x.datums(131);
            s.pavadzime = x.lauks(143, 8) == QLatin1String("00000000") ? s.sanemts : x.datums(143);
            s.artikuls = x.lauks(155, 30);
            s.daudzums = x.daudzums(194);
        }
        r.push_back(s);
    });
    return r;
}

std::vector<VisionIzsutisana> LasitVisionDR(const QByteArray& baiti, const QString& vards) {
    const QString formats = QStringLiteral("VISION izrakstīšanas (DR)");
    std::vector<VisionIzsutisana> r;
    ieraksti(baiti, vards, formats, [&](const Ieraksts& x) {
        VisionIzsutisana i;
        i.rinda = x.vieta.line;
        i.numurs = x.lauks(2, 20).trimmed();
        i.izpildits = x.lauks(23, 2) == QLatin1String("PU");
        x.pilns(i.izpildits ? 112 : 24, formats);
        if (i.izpildits) {
            i.datums = x.datums(53);
            i.artikuls = x.lauks(65, 30);
            i.daudzums = x.daudzums(104);
        }
        r.push_back(i);
    });
    return r;
}
