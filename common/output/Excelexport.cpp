#include "common/output/Excelexport.h"

#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Valodas.h"
#include "platform/core/CodePage.h"
#include "platform/office/XlsxWriter.h"
#include "platform/ui/Messages.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cmath>
#include <utility>

namespace {

void xlsNoklusetaisZinojums(const QString& teksts) {
    ui::msg().show(teksts, ProgrammasNosaukums(), ui::Icon::Error);
}

bool xlsLasitSkaitli(const QString& teksts, double* vertiba) {
    bool ok = false;
    const QStringView v = QStringView(teksts).trimmed();
    if (v.contains(QLatin1Char(','))) {
        QString s = v.toString();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        *vertiba = s.toDouble(&ok);
    } else {
        // the usual cell, read where it stands: every number of a workbook passes here twice
        *vertiba = v.toDouble(&ok);
    }
    return ok && std::isfinite(*vertiba);
}

bool xlsIrSkaitlis(int veids) {
    return veids == 3 || veids == 6;
}

} // namespace

QString DokumentuIzvade::AtskaisuKatalogs;
void (*DokumentuIzvade::MyErrorHandle)(const QString&, const QString&) = ::MyErrorHandle;
QString (*DokumentuIzvade::TranslateLine)(const QString&, const QString&, const QString&) = ::TranslateLine;
void (*DokumentuIzvade::Zinojums)(const QString&) = xlsNoklusetaisZinojums;

QString DokumentuIzvade::Katalogs() {
    if (!AtskaisuKatalogs.isEmpty()) return AtskaisuKatalogs;
    if (MainFormDati && !MainFormDati->AtskaisuKatalogs.isEmpty()) return MainFormDati->AtskaisuKatalogs;
    return QDir::tempPath();
}

QString DokumentuIzvade::PilnsCels(const QString& faila) {
    QString f = faila;
    if (!f.contains(QLatin1Char('\\')) && !f.contains(QLatin1Char('/'))) return QDir(Katalogs()).filePath(f);
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return f;
}

struct TExcelExport::Lapa {
    QString vards;
    QVector<int> kolonnas;
    std::unique_ptr<QTemporaryFile> fails;
    qint64 rindas = 0;

    bool Atvert() {
        fails = std::make_unique<QTemporaryFile>(
            QDir(QDir::tempPath()).filePath(QStringLiteral("zovade-xlsx-XXXXXX")));
        rindas = 0;
        return fails->open();
    }
    bool Pievienot(const QStringList& rinda) {
        QDataStream s(fails.get());
        s << rinda;
        ++rindas;
        return s.status() == QDataStream::Ok;
    }
    // Visits every row in order; the visitor may change it in place.
    template <class F> bool Apstaigat(F&& f) {
        fails->flush();
        if (!fails->seek(0)) return false;
        QDataStream s(fails.get());
        for (qint64 i = 0; i < rindas; ++i) {
            QStringList r;
            s >> r;
            if (s.status() != QDataStream::Ok) return false;
            if (!f(r)) break;
        }
        fails->seek(fails->size());
        return true;
    }
};

TExcelExport::TExcelExport(const QString& faila) {
    m_fails = DokumentuIzvade::PilnsCels(faila);
    if (QFileInfo::exists(m_fails) || QFileInfo(m_fails).isSymLink()) {
        if (QFileInfo(m_fails).isDir() || !QFile::remove(m_fails)) m_inerts = true;
    }
}

TExcelExport::~TExcelExport() {
    Close();
}

QString TExcelExport::CleanName(const QString& nosaukums) {
    QString s = core::through1257(nosaukums);
    static const char kUzPasvitru[] = " .,-()[]\"'!/";
    for (const char* c = kUzPasvitru; *c; ++c)
        s.replace(QLatin1Char(*c), QLatin1Char('_'));
    s.replace(QLatin1Char('%'), QLatin1String("Proc"));
    s.replace(QLatin1Char('&'), QLatin1String("And"));
    return s;
}

QString TExcelExport::Tirs(const QString& nosaukums) {
    auto it = m_tiriNosaukumi.constFind(nosaukums);
    if (it != m_tiriNosaukumi.constEnd()) return it.value();
    const QString t = CleanName(nosaukums).toUpper();
    if (m_tiriNosaukumi.size() < 10000) m_tiriNosaukumi.insert(nosaukums, t);
    return t;
}

void TExcelExport::NewSheet(const QString& lapa) {
    m_lapa = lapa;
    m_tabulaIzveidota = 0;
}

bool TExcelExport::AddColumn(const QString& kolonna, int veids) {
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    if (m_kolonnas.size() >= MaxKolonnas) {
        m_bridinajumi.append(
            QStringLiteral("Kolonna \"%1\" netika pievienota: failā var būt ne vairāk kā %2 kolonnu")
                .arg(kolonna)
                .arg(MaxKolonnas));
        return false;
    }
    m_kolonnas.append({m_lapa, Tirs(kolonna), QString(), veids});
    return true;
}

bool TExcelExport::SetValue(const QString& kolonna, const QString& vertiba) {
    const QString v = Tirs(kolonna);
    for (Kolonna& k : m_kolonnas)
        if (k.lapa == m_lapa && k.nosaukums == v) {
            k.vertiba = vertiba;
            return true;
        }
    return false;
}

void TExcelExport::Kluda(const QString& funkcija, const QString& atslega, const QString& teksts,
                         const QString& papildus) {
    DokumentuIzvade::MyErrorHandle(
        funkcija, DokumentuIzvade::TranslateLine(QStringLiteral("TExcelExport"), atslega, teksts) + papildus);
}

TExcelExport::Lapa* TExcelExport::TekosaTabula() {
    for (auto& l : m_lapas)
        if (l->vards == m_lapa) return l.get();
    return nullptr;
}

int TExcelExport::KolonnasIndekss(const Lapa& t, const QString& nosaukums) const {
    const QString v = CleanName(nosaukums).toUpper();
    for (int i = 0; i < t.kolonnas.size(); ++i)
        if (m_kolonnas[t.kolonnas[i]].nosaukums == v) return i;
    return -1;
}

bool TExcelExport::IzveidotTabulu() {
    m_tabulaIzveidota = 1;
    auto kluda = [this](const QString& iemesls) {
        Kluda(QStringLiteral("TExcelExport::InsertLine"), QStringLiteral("InsertLineM1"),
              QStringLiteral(
                  "Kļūda veidojot XLSX failu !\nIespējams uzrādīts nekorekts katalogs (pie lietotāju "
                  "tiesībām) :"),
              DokumentuIzvade::Katalogs() + QStringLiteral("\n\n") +
                  DokumentuIzvade::TranslateLine(QStringLiteral("To_parpav"),
                                                 QStringLiteral("CreateO_PAVADZSQL_M1"),
                                                 QStringLiteral("Kļūda:\n")) +
                  iemesls);
        return false;
    };
    // Dropping: a sheet written again starts empty.
    for (size_t i = 0; i < m_lapas.size(); ++i)
        if (m_lapas[i]->vards == m_lapa) {
            m_lapas.erase(m_lapas.begin() + qsizetype(i));
            break;
        }
    auto lapa = std::make_unique<Lapa>();
    lapa->vards = m_lapa;
    QStringList nosaukumi;
    for (int i = 0; i < m_kolonnas.size(); ++i)
        if (m_kolonnas[i].lapa == m_lapa) {
            if (nosaukumi.contains(m_kolonnas[i].nosaukums))
                return kluda(
                    QStringLiteral("Kolonna %1 lapā %2 atkārtojas").arg(m_kolonnas[i].nosaukums, m_lapa));
            nosaukumi.append(m_kolonnas[i].nosaukums);
            lapa->kolonnas.append(i);
        }
    if (lapa->kolonnas.isEmpty()) return kluda(QStringLiteral("Lapai %1 nav kolonnu").arg(m_lapa));
    const QString tabula = TabulasVards(m_lapa);
    static const QString kAizliegti = QStringLiteral("[]:*?/\\");
    bool derigs =
        tabula.size() <= 31 && !tabula.startsWith(QLatin1Char('\'')) && !tabula.endsWith(QLatin1Char('\''));
    for (QChar c : tabula)
        derigs = derigs && !kAizliegti.contains(c);
    if (!derigs) return kluda(QStringLiteral("Nederīgs lapas nosaukums: %1").arg(tabula));
    if (!m_failsParbaudits) {
        // The workbook is written at Close; find out now whether the folder takes a file.
        QFile f(m_fails);
        if (!f.open(QIODevice::WriteOnly))
            return kluda(QStringLiteral("Nevar izveidot failu %1: %2").arg(m_fails, f.errorString()));
        f.close();
        f.remove();
        m_failsParbaudits = true;
    }
    if (!lapa->Atvert()) return kluda(QStringLiteral("Nevar izveidot pagaidu failu"));
    m_lapas.push_back(std::move(lapa));
    return true;
}

bool TExcelExport::InsertLine() {
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    if (m_inerts) {
        Kluda(QStringLiteral("TExcelExport::InsertLine"), QStringLiteral("InsertLineM3"),
              QStringLiteral("Nevar aizstāt esošo XLSX failu (iespējams, tas atvērts citā programmā) :\n"),
              m_fails);
        return false;
    }
    if (m_tabulaIzveidota == 0 && !IzveidotTabulu()) return false;

    Lapa* t = TekosaTabula();
    QStringList rinda, vertibas; // the values for the error text, built only when it is shown
    QString problema;
    int nakamaTabulas = 0; // both lists run in entry order
    for (int i = 0; i < m_kolonnas.size(); ++i) {
        Kolonna& k = m_kolonnas[i];
        if (k.lapa != m_lapa) continue;
        if (xlsIrSkaitlis(k.veids) && k.vertiba.isEmpty()) k.vertiba = QStringLiteral("0");
        QString v = k.vertiba;
        // Memo columns take what a spreadsheet cell holds, the others 255 characters.
        const int garums = k.veids == 15 ? MaxSunasGarums : MaxGarums;
        if (v.size() > garums) {
            v.truncate(v[garums - 1].isHighSurrogate() ? garums - 1 : garums);
            ++m_nogrieztas;
            if (m_bridinajumi.size() < 100)
                m_bridinajumi.append(
                    QStringLiteral("Lapas %1 kolonnas %2 vērtība %3. rindā nogriezta līdz %4 simboliem")
                        .arg(m_lapa, k.nosaukums)
                        .arg(t ? t->rindas + 1 : 1)
                        .arg(garums));
        }
        double d = 0;
        if (xlsIrSkaitlis(k.veids) && !xlsLasitSkaitli(v, &d) && problema.isEmpty())
            problema = QStringLiteral("Kolonnā %1 vērtība \"%2\" nav skaitlis").arg(k.nosaukums, v);
        if (t && nakamaTabulas < t->kolonnas.size() && t->kolonnas[nakamaTabulas] == i) {
            rinda.append(v);
            ++nakamaTabulas;
        }
        vertibas.append(std::exchange(k.vertiba, QString()));
    }
    if (!t)
        problema = QStringLiteral("Tabula %1 nav izveidota").arg(TabulasVards(m_lapa));
    else if (rinda.size() != t->kolonnas.size())
        problema = QStringLiteral("Lapas %1 kolonnas mainījušās pēc tabulas izveides").arg(m_lapa);
    if (problema.isEmpty() && !t->Pievienot(rinda)) problema = QStringLiteral("Kļūda rakstot pagaidu failu");
    if (!problema.isEmpty()) {
        QStringList lauki, parametri;
        for (int i = 0; i < m_kolonnas.size(); ++i)
            if (m_kolonnas[i].lapa == m_lapa) {
                lauki << m_kolonnas[i].nosaukums;
                parametri << QStringLiteral(":PRM1%1").arg(i);
            }
        const QString komanda =
            QStringLiteral("insert into [%1] (%2) values (%3);")
                .arg(TabulasVards(m_lapa), lauki.join(QLatin1Char(',')), parametri.join(QLatin1Char(',')));
        const QString rindasTeksts = vertibas.join(QLatin1Char(';'));
        Kluda(QStringLiteral("TExcelExport::InsertLine"), QStringLiteral("InsertLineM2"),
              QStringLiteral("Kļūda ievietojot XLSX failā !\nRinda:"),
              komanda + QLatin1Char('\n') + rindasTeksts + QLatin1Char('\n') + problema);
        return false;
    }
    return true;
}

bool TExcelExport::InsertLineToSheet(const QString& lapa) {
    m_lapa = lapa;
    return InsertLine();
}

double TExcelExport::SelectDouble(const QString& lapa, const QString& kolonna, const QString& atslegasKolonna,
                                  const QString& atslegasVertiba) {
    Q_UNUSED(lapa); // the current sheet is the one just written
    m_tabulaIzveidota = 1;
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    const QString vaicajums = QStringLiteral("select %1 as LAUKS1 from [%2] where %3 = :VERTIBA;\n")
                                  .arg(Tirs(kolonna), TabulasVards(m_lapa), Tirs(atslegasKolonna));
    auto kluda = [&](const QString& iemesls) {
        Kluda(QStringLiteral("TExcelExport::SelectDouble"), QStringLiteral("SelectDouble"),
              QStringLiteral("Kļūda saņemot datus no XLSX faila !\nRinda:"),
              vaicajums + QLatin1Char('\n') + iemesls);
        return 0.0;
    };
    Lapa* t = TekosaTabula();
    if (!t || m_aizverts) return kluda(QStringLiteral("Tabula %1 nav pieejama").arg(TabulasVards(m_lapa)));
    const int ki = KolonnasIndekss(*t, kolonna), ai = KolonnasIndekss(*t, atslegasKolonna);
    if (ki < 0 || ai < 0)
        return kluda(QStringLiteral("Nav kolonnas %1").arg(ki < 0 ? Tirs(kolonna) : Tirs(atslegasKolonna)));
    const bool skaitliska = xlsIrSkaitlis(m_kolonnas[t->kolonnas[ai]].veids);
    double atslega = 0;
    const bool atslegaSkaitlis = xlsLasitSkaitli(atslegasVertiba, &atslega);
    double rezultats = 0;
    bool nav = false;
    const bool ok = t->Apstaigat([&](QStringList& r) {
        double rv = 0;
        const bool sakrit = skaitliska ? (atslegaSkaitlis && xlsLasitSkaitli(r[ai], &rv) && rv == atslega)
                                       : r[ai] == atslegasVertiba;
        if (!sakrit) return true;
        if (!xlsLasitSkaitli(r[ki], &rezultats)) {
            rezultats = 0;
            nav = !r[ki].trimmed().isEmpty();
        }
        return false;
    });
    if (!ok) return kluda(QStringLiteral("Kļūda lasot pagaidu failu"));
    if (nav) return kluda(QStringLiteral("Kolonnas %1 vērtība nav skaitlis").arg(Tirs(kolonna)));
    return rezultats;
}

bool TExcelExport::UpdateDouble(const QString& lapa, const QString& kolonna, double vertiba,
                                const QString& atslegasKolonna, const QString& atslegasVertiba) {
    Q_UNUSED(lapa);
    m_tabulaIzveidota = 1;
    if (m_lapa.isEmpty()) m_lapa = QStringLiteral("Sheet");
    const QString jauna = QString::number(vertiba, 'f', 2);
    const QString komanda = QStringLiteral("update [%1] set  %2=%3 where %4 = :VERTIBA;")
                                .arg(TabulasVards(m_lapa), Tirs(kolonna), jauna, Tirs(atslegasKolonna));
    auto kluda = [&](const QString& iemesls) {
        Kluda(QStringLiteral("TExcelExport::UpdateDouble"), QStringLiteral("UpdateDouble"),
              QStringLiteral("Kļūda saņemot datus no XLSX faila !\nRinda:"),
              komanda + QLatin1Char('\n') + iemesls);
        return false;
    };
    Lapa* t = TekosaTabula();
    if (!t || m_aizverts) return kluda(QStringLiteral("Tabula %1 nav pieejama").arg(TabulasVards(m_lapa)));
    const int ki = KolonnasIndekss(*t, kolonna), ai = KolonnasIndekss(*t, atslegasKolonna);
    if (ki < 0 || ai < 0)
        return kluda(QStringLiteral("Nav kolonnas %1").arg(ki < 0 ? Tirs(kolonna) : Tirs(atslegasKolonna)));
    const bool skaitliska = xlsIrSkaitlis(m_kolonnas[t->kolonnas[ai]].veids);
    double atslega = 0;
    const bool atslegaSkaitlis = xlsLasitSkaitli(atslegasVertiba, &atslega);
    auto jaunais = std::make_unique<Lapa>();
    jaunais->vards = t->vards;
    jaunais->kolonnas = t->kolonnas;
    if (!jaunais->Atvert()) return kluda(QStringLiteral("Nevar izveidot pagaidu failu"));
    bool rakstits = true;
    const bool ok = t->Apstaigat([&](QStringList& r) {
        double rv = 0;
        const bool sakrit = skaitliska ? (atslegaSkaitlis && xlsLasitSkaitli(r[ai], &rv) && rv == atslega)
                                       : r[ai] == atslegasVertiba;
        if (sakrit) r[ki] = jauna;
        rakstits = rakstits && jaunais->Pievienot(r);
        return true;
    });
    if (!ok || !rakstits) return kluda(QStringLiteral("Kļūda rakstot pagaidu failu"));
    for (auto& l : m_lapas)
        if (l.get() == t) l = std::move(jaunais);
    return true;
}

void TExcelExport::Atmest() {
    m_aizverts = true;
    m_lapas.clear();
}

bool TExcelExport::Close() {
    if (m_aizverts) return !m_inerts;
    m_aizverts = true;
    if (m_inerts) return false;
    if (TuksasLapas) {
        const QString tekosa = m_lapa;
        for (const Kolonna& k : m_kolonnas) {
            m_lapa = k.lapa;
            if (!TekosaTabula() && !IzveidotTabulu()) {
                m_lapa = tekosa;
                m_lapas.clear();
                return false;
            }
        }
        m_lapa = tekosa;
    }
    if (m_lapas.empty()) return true;
    QString kluda;
    office::XlsxWriter w(m_fails, true);
    bool ok = true;
    for (auto& l : m_lapas) {
        if (!(ok = w.addSheet(TabulasVards(l->vards), &kluda))) break;
        QVector<QVariant> galva;
        QVector<int> veidi;
        for (int k : l->kolonnas) {
            galva.append(m_kolonnas[k].nosaukums);
            veidi.append(m_kolonnas[k].veids);
        }
        // A cell the workbook cannot take is said and left out; the rest of the workbook stays.
        auto rinda = [&](const QVector<QVariant>& vertibas, qint64 nr) {
            QString sunasKluda;
            if (!w.writeRow(vertibas, &sunasKluda) && m_bridinajumi.size() < 100)
                m_bridinajumi.append(
                    QStringLiteral("Lapas %1 %2. rinda: %3").arg(l->vards).arg(nr).arg(sunasKluda));
        };
        rinda(galva, 0);
        QVector<QVariant> vertibas(veidi.size());
        qint64 nr = 0;
        ok = l->Apstaigat([&](QStringList& r) {
            for (int c = 0; c < veidi.size(); ++c) {
                double d = 0;
                if (xlsIrSkaitlis(veidi[c]) && xlsLasitSkaitli(r[c], &d))
                    vertibas[c] = d;
                else
                    vertibas[c] = r[c].isEmpty() ? QVariant() : QVariant(r[c]);
            }
            rinda(vertibas, ++nr);
            return true;
        });
        if (!ok) kluda = QStringLiteral("Kļūda lasot pagaidu failu");
        l->fails.reset();
        if (!ok) break;
    }
    ok = w.close(ok ? &kluda : nullptr) && ok;
    m_lapas.clear();
    if (!ok) {
        QFile::remove(m_fails);
        Kluda(QStringLiteral("TExcelExport::Close"), QStringLiteral("InsertLineM1"),
              QStringLiteral(
                  "Kļūda veidojot XLSX failu !\nIespējams uzrādīts nekorekts katalogs (pie lietotāju "
                  "tiesībām) :"),
              DokumentuIzvade::Katalogs() + QStringLiteral("\n\n") + kluda);
    }
    return ok;
}
