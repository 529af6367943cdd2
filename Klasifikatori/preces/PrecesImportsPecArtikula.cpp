#include "Klasifikatori/preces/PrecesImportsPecArtikula.h"
#include "Klasifikatori/preces/ApmainasRindas.h"

#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/Saraksti.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/net/HttpClient.h"
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>
#include <array>

namespace {

const qint64 pipaAttelaLimits = 10 * 1024 * 1024;

bool pipaDerigsVards(const QString& k) {
    static const QRegularExpression re(QStringLiteral("^[A-Z0-9_]+$"));
    return re.match(k).hasMatch();
}

// The price number of a PARDCENAn header (0..199), else -1.
int pipaCenasNr(const QString& k) {
    if (!k.startsWith(QLatin1String("PARDCENA"))) return -1;
    bool ok = false;
    const int n = k.mid(8).toInt(&ok);
    return ok && n >= 0 && n <= 199 && k.mid(8) == QString::number(n) ? n : -1;
}

bool pipaRezervets(const QString& k) {
    static const QStringList r = {
        "ARTIKULS",          "ISPRGRUPA",         "ISPARENT",          "ISPAPILDGRUP1",
        "ISPAPILDGRUP2",     "ISPAPILDGRUP3",     "ISPRKLIENT",        "KL_KODS",
        "ISSERTIF1",         "SERTIF1_DATUMS",    "LENGTH_WIDTH",      "IMAGE_LINK",
        "ATRIBUTS",          "ATRIBUTS_VERTIBA",  "ATRIBUTS_VERTIBA2", "ATRIBUTS_VERTIBA3",
        "ATRIBUTS_VERTIBA4", "ATRIBUTS_VERTIBA5", "ATRIBUTS_GRUPA",    "ATRIBUTS_TIPS"};
    return r.contains(k) || pipaCenasNr(k) >= 0;
}

// The key and the stamps are the system's own, never a sheet's.
bool pipaSistemas(const QString& k) {
    return k == QLatin1String("ISN") || k == QLatin1String("IEVKODS") || k == QLatin1String("IEVDAT") ||
           k == QLatin1String("EDITKODS") || k == QLatin1String("EDITDAT");
}

QStringList pipaGalvas(const office::SheetTable& lapa) {
    QStringList r;
    for (const QString& n : lapa.fieldNames)
        r << n.trimmed().toUpper();
    return r;
}

// A picture's bytes when they are a PNG or JPEG image, else the reason.
QString pipaAttels(const QByteArray& dati) {
    if (dati.size() > pipaAttelaLimits) return QStringLiteral("Attēls ir lielāks par 10 MB");
    QBuffer b;
    b.setData(dati);
    b.open(QIODevice::ReadOnly);
    QImageReader r(&b);
    const QByteArray f = r.format();
    if (f != "png" && f != "jpeg") return QStringLiteral("Nav PNG vai JPEG attēls");
    if (r.read().isNull()) return QStringLiteral("Attēlu nevar nolasīt: ") + r.errorString();
    return {};
}

struct PipaAtributs {
    QString nosaukums, grupa;
    std::array<QString, 5> vertibas;
    int tips = 0;
};

} // namespace

void PrecesImportaKolonnas(db::Connection& c, const office::SheetTable& lapa) {
    const QStringList galvas = pipaGalvas(lapa);
    if (!galvas.contains(QStringLiteral("ARTIKULS")))
        throw core::Error(QStringLiteral("Lapā nav kolonnas ARTIKULS, imports nenotiks !!!"));
    const QSet<QString> kolonnas = apmTabulasKolonnas(c, "N_KLPREC");
    for (const QString& k : galvas)
        if (pipaDerigsVards(k) && !pipaRezervets(k) && !pipaSistemas(k) && !kolonnas.contains(k))
            throw core::Error(QStringLiteral("Kolonna %1 nav preču tabulā, imports nenotiks !!!").arg(k));
}

ArtikuluParbaude PrecesArtikuluParbaude(db::Connection& c, const office::SheetTable& lapa,
                                        const std::function<void(const QString&)>& progress) {
    ArtikuluParbaude r;
    const int kol = int(pipaGalvas(lapa).indexOf(QStringLiteral("ARTIKULS")));
    db::Query q(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS"));
    int n = 1;
    for (const QVector<QVariant>& sunas : lapa.rows) {
        if (n % 100 == 0 && progress) progress(QStringLiteral("Pārbaudu artikulus : ") + QString::number(n));
        if (sunas.isEmpty() || apmSuna(sunas[0]).isEmpty()) break;
        ++n;
        if (kol < 0) continue;
        const QString art = kol < sunas.size() ? apmSuna(sunas[kol]) : QString();
        if (art.size() > 25) r.garie << art;
        q.close();
        q.setParam(u"ARTIKULS", art.left(25));
        q.open();
        (!q.eof() && q.field(0).asInt() != 0 ? r.atrastie : r.neatrastie) << art;
    }
    return r;
}

QString SaglabatArtikuluSarakstus(const ArtikuluParbaude& p, const QString& mape) {
    const QDir d(mape);
    for (const auto& [vards, saraksts] : {std::pair{"NeatrastieArtikuli.csv", &p.neatrastie},
                                          std::pair{"AtrastieArtikuli.csv", &p.atrastie}}) {
        QSaveFile f(d.filePath(QLatin1String(vards)));
        QString t;
        for (const QString& a : *saraksts)
            t += a + QStringLiteral("\r\n");
        if (!f.open(QIODevice::WriteOnly) || f.write(core::toCp1257(t)) < 0 || !f.commit())
            throw core::Error(QStringLiteral("Failu nevar ierakstīt: %1").arg(f.fileName()));
    }
    return QStringLiteral("Info :\n Neatrasto artikulu skaits : ") + QString::number(p.neatrastie.size()) +
           QStringLiteral(" Ievietoti failā ") + d.filePath(QStringLiteral("NeatrastieArtikuli.csv")) +
           QStringLiteral("\n Atrasto artikulu skaits : ") + QString::number(p.atrastie.size()) +
           QStringLiteral(" Ievietoti failā ") + d.filePath(QStringLiteral("AtrastieArtikuli.csv")) +
           QStringLiteral("\nVai turpināt importu ?");
}

ApmainasRezultats ImportetPrecesPecArtikula(db::Connection& c, const office::SheetTable& lapa,
                                            const QString& gramatasMape, const net::HttpClient& http,
                                            const ApmainasZinas& z) {
    PrecesImportaKolonnas(c, lapa);
    const QStringList galvas = pipaGalvas(lapa);
    const QSet<QString> atlautas = apmTabulasKolonnas(c, "N_KLPREC");
    const bool irParent = galvas.contains(QStringLiteral("ISPARENT"));
    const bool irPapild1 = galvas.contains(QStringLiteral("ISPAPILDGRUP1"));
    const bool jaunas = IrTiesibas(QStringLiteral("00"), 2);
    const bool nodalasCenas = MainFormDati && MainFormDati->PARDCENASAR;
    const QString lietotajs = MainFormDati ? MainFormDati->LietotajaVards : QString();
    const QDate sodien = QDate::currentDate();

    // statements that serve every row, prepared once
    db::Query meklet(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS"));
    db::Query bilde(c, QStringLiteral("UPDATE N_KLPREC SET BILDE = :BILDE WHERE ARTIKULS = :ARTIKULS"));
    db::Query atrDzest(c, QStringLiteral("DELETE FROM O_ATRIBUTI WHERE ISPRECE = :P AND GNOS = :G"));
    db::Query atrRakstit(
        c, QStringLiteral(
               "UPDATE OR INSERT INTO O_ATRIBUTI (ISPRECE, GRUPAS_ID, GNOS, VERTIBA, VERTIBA2, VERTIBA3, "
               "VERTIBA4, VERTIBA5, ATRIBUTS_OPCIJA) VALUES (:P, :GR, :G, :V1, :V2, :V3, :V4, :V5, :T) "
               "MATCHING (ISPRECE, GNOS)"));
    db::Query nodalas(c, QStringLiteral("SELECT ISN FROM N_DEPART WHERE CENKODS = :N"));
    db::Query cena(
        c, QStringLiteral("UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, "
                          "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ, CENAS_NR, IEVDAT, IEVKODS) VALUES (:P, :K, "
                          ":C, 0, 1, 2, :NO, :LIDZ, :NR, :IEVDAT, :IEVKODS) MATCHING (ISPRECE, ISKLIENT, "
                          "KLIENTNODALAFLAG, DAT_NO, DAT_LIDZ)"));
    const auto precesAtslega = [&](const QString& art) {
        meklet.close();
        meklet.setParam(u"ARTIKULS", art.left(25));
        meklet.open();
        const int k = meklet.eof() ? 0 : meklet.field(0).asInt();
        meklet.close();
        return k;
    };
    const auto attelaKluda = [&](const QString& saite, const QString& kluda) {
        if (z.kluda)
            z.kluda(kluda, apmTeksts("Tn_klprec", "ImportsnoXLSfaila2ClickM1",
                                     "Neveiksmīga attēla atjaunošana !!!\nAdrese:") +
                               QLatin1Char(' ') + saite + QLatin1Char('\n') +
                               apmTeksts("TPasutijumi", "ImportsNoCSV_M3", "Paziņojums:") +
                               QLatin1Char('\n') + kluda);
    };

    return apmRindas(c, lapa, z, 500, false, [&](const QVector<QVariant>& sunas, ApmRinda& rinda) {
        QString artikuls;
        QByteArray attels;
        PipaAtributs atr;
        std::array<double, 200> cenas{};
        bool irGrupa = false;
        const auto suna = [&](const QString& vards) {
            const int i = int(galvas.indexOf(vards));
            return i >= 0 && i < sunas.size() ? apmSuna(sunas[i]) : QString();
        };
        for (int i = 0; i < sunas.size() && i < galvas.size(); ++i) {
            const QString& k = galvas[i];
            if (k == QLatin1String("SERTIF1_DATUMS") || k == QLatin1String("ISPARENT")) continue;
            QString v = apmSuna(sunas[i]);
            if (k == QLatin1String("ARTIKULS")) {
                artikuls = v.left(25);
                v = artikuls;
            } else if (k.startsWith(QLatin1String("ATRIBUTS"))) {
                if (k == QLatin1String("ATRIBUTS"))
                    atr.nosaukums = v;
                else if (k == QLatin1String("ATRIBUTS_GRUPA"))
                    atr.grupa = v;
                else if (k == QLatin1String("ATRIBUTS_TIPS"))
                    atr.tips = v.trimmed().toInt();
                else if (k == QLatin1String("ATRIBUTS_VERTIBA"))
                    atr.vertibas[0] = v;
                else if (k.size() == 17 && k[16] >= QLatin1Char('2') && k[16] <= QLatin1Char('5'))
                    atr.vertibas[size_t(k[16].digitValue() - 1)] = v;
                continue;
            } else if (v.isEmpty() || !pipaDerigsVards(k) || pipaSistemas(k)) {
                continue;
            } else if (k == QLatin1String("ISPRKLIENT")) {
                const int kl = KlientsPecNosaukuma(v, true);
                if (kl <= 0) throw core::Error(QStringLiteral("Piegādātājs nav atrasts: %1").arg(v));
                v = QString::number(kl);
            } else if (k == QLatin1String("KL_KODS")) {
                int sv = 0;
                const int kl = KlientsPecIDKoda(v, sv);
                rinda.pievienot(QStringLiteral("ISPRKLIENT"), QString::number(kl > 0 ? kl : 1));
                continue;
            } else if (k == QLatin1String("ISPRGRUPA")) {
                int g = 0;
                if (irParent) {
                    g = PrecuGrupaAtrastVaiIevietot(v, suna(QStringLiteral("ISPARENT")), QString(), 4);
                    if (g <= 0) g = PrecuGrupaAtrastVaiIevietot(v, QString(), QString(), 0);
                } else if (irPapild1) {
                    g = PrecuGrupaAtrastVaiIevietot(v, suna(QStringLiteral("ISPAPILDGRUP1")),
                                                    suna(QStringLiteral("ISPAPILDGRUP2")), 4);
                } else {
                    g = PrecuGrupaAtrastVaiIevietot(v, QString(), QString(), 0);
                }
                // a group that cannot be found or made fails its row
                if (g <= 0) throw core::Error(QStringLiteral("Preču grupa nav atrasta: %1").arg(v));
                v = QString::number(g);
                irGrupa = true;
            } else if (k.startsWith(QLatin1String("ISPAPILDGRUP")) && k.size() == 13 &&
                       k[12] >= QLatin1Char('1') && k[12] <= QLatin1Char('3')) {
                const int g = PrecuGrupaAtrastVaiIevietot(v, QString(), QString(), k[12].digitValue());
                if (g <= 0) throw core::Error(QStringLiteral("Papildgrupa nav atrasta: %1").arg(v));
                v = QString::number(g);
            } else if (k == QLatin1String("ISSERTIF1")) {
                QDate lidz(3000, 12, 31);
                if (i + 1 < galvas.size() && galvas[i + 1] == QLatin1String("SERTIF1_DATUMS") &&
                    i + 1 < sunas.size()) {
                    const QString d = apmSuna(sunas[i + 1]).trimmed();
                    if (!d.isEmpty()) lidz = QDate::fromString(d, QStringLiteral("dd.MM.yyyy"));
                }
                const int s = SertifikatsAtrastVaiIevietot(v, lidz);
                if (s <= 0) throw core::Error(QStringLiteral("Sertifikāts nav atrasts: %1").arg(v));
                v = QString::number(s);
            } else if (k == QLatin1String("LENGTH_WIDTH")) {
                const QString t =
                    QString(v).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
                const int x = int(t.indexOf(QLatin1Char('x')));
                bool ok1 = false, ok2 = false;
                const double garums = x < 0 ? 0 : t.left(x).toDouble(&ok1);
                const double platums = x < 0 ? 0 : t.mid(x + 1).toDouble(&ok2);
                if (ok1 && ok2) {
                    rinda.pievienot(QStringLiteral("GARUMS"), QString::number(garums * 10, 'f', 0));
                    rinda.pievienot(QStringLiteral("PLATUMS"), QString::number(platums * 10, 'f', 0));
                }
                continue;
            } else if (k == QLatin1String("IMAGE_LINK")) {
                QByteArray dati;
                QString kluda;
                if (v.contains(QLatin1String("http"))) {
                    const net::HttpResponse a = http.get(v.trimmed());
                    if (!a.ok())
                        kluda = a.reason();
                    else
                        dati = a.body;
                } else {
                    const QString cels =
                        QDir::isRelativePath(v) ? QDir(gramatasMape).filePath(v) : QDir::cleanPath(v);
                    QFile f(cels);
                    if (!f.exists()) continue; // no such file: the row has no picture
                    if (f.size() > pipaAttelaLimits)
                        kluda = QStringLiteral("Attēls ir lielāks par 10 MB");
                    else if (!f.open(QIODevice::ReadOnly))
                        kluda = f.errorString();
                    else
                        dati = f.readAll();
                }
                if (kluda.isEmpty()) kluda = pipaAttels(dati);
                if (kluda.isEmpty())
                    attels = dati;
                else
                    attelaKluda(v, kluda);
                continue;
            } else if (const int n = pipaCenasNr(k); n >= 0) {
                cenas[size_t(n)] = v.toDouble();
                if (n < 1 || n > 16) continue;
            }
            rinda.pievienot(k, v);
        }

        const int atslega = precesAtslega(artikuls);
        if (atslega != 0) {
            ApmRinda atjaunot;
            for (int i = 0; i < rinda.kolonnas.size(); ++i)
                if (rinda.kolonnas[i] != QLatin1String("ARTIKULS"))
                    atjaunot.pievienot(rinda.kolonnas[i], rinda.vertibas[i]);
            if (!atjaunot.kolonnas.isEmpty() && !artikuls.isEmpty())
                apmIzpildit(c, QStringLiteral("UPDATE %1 SET %2 WHERE ARTIKULS = :ATSLEGA"),
                            QStringLiteral("N_KLPREC"), atlautas, atjaunot.kolonnas, atjaunot.vertibas, true,
                            {{"ATSLEGA", artikuls}});
        } else {
            if (!jaunas) throw core::Error(QStringLiteral("Jums nav tiesību ievadīt jaunas preces !!!"));
            ApmRinda jauna = rinda;
            jauna.pievienot(QStringLiteral("IEVKODS"), lietotajs);
            jauna.pievienot(QStringLiteral("IEVDAT"),
                            QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
            if (!irGrupa) jauna.pievienot(QStringLiteral("ISPRGRUPA"), QStringLiteral("1"));
            apmIzpildit(c, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)"), QStringLiteral("N_KLPREC"),
                        atlautas, jauna.kolonnas, jauna.vertibas, false, {});
        }
        if (!attels.isEmpty()) {
            bilde.setParam(u"BILDE", attels).setParam(u"ARTIKULS", artikuls);
            bilde.exec();
        }
        if (!atr.nosaukums.isEmpty() && !atr.vertibas[0].isEmpty()) {
            const int p = precesAtslega(artikuls);
            if (atr.nosaukums.startsWith(QLatin1Char('-'))) {
                atrDzest.setParam(u"P", p).setParam(u"G", atr.nosaukums.mid(1));
                atrDzest.exec();
            } else {
                if (atr.grupa.isEmpty()) atr.grupa = AtributaOpcijas(atr.nosaukums);
                atrRakstit.setParam(u"P", p).setParam(u"GR", atr.grupa).setParam(u"G", atr.nosaukums);
                for (int i = 0; i < 5; ++i)
                    atrRakstit.setParam(QStringLiteral("V%1").arg(i + 1), atr.vertibas[size_t(i)]);
                atrRakstit.setParam(u"T", atr.tips);
                atrRakstit.exec();
            }
        }
        if (nodalasCenas) {
            const int p = precesAtslega(artikuls);
            for (int n = 0; n < 200; ++n) {
                if (cenas[size_t(n)] <= 0) continue;
                nodalas.close();
                nodalas.setParam(u"N", n);
                std::vector<int> k;
                for (nodalas.open(); !nodalas.eof(); nodalas.next())
                    k.push_back(nodalas.field(0).asInt());
                nodalas.close();
                for (const int nod : k) {
                    cena.setParams({{"P", p},
                                    {"K", nod},
                                    {"C", cenas[size_t(n)]},
                                    {"NO", QDateTime(sodien, QTime(0, 0))},
                                    {"LIDZ", QDateTime(QDate(3000, 12, 31), QTime(0, 0))},
                                    {"NR", n},
                                    {"IEVDAT", QDateTime::currentDateTime()},
                                    {"IEVKODS", lietotajs}});
                    cena.exec();
                }
            }
        }
    });
}
