#include "documents/izrakstisana/kase/KasesUvsOdbc.h"
#include "platform/core/Error.h"
#include "platform/core/HiddenSecrets.h"
#include <sql.h>
#include <sqlext.h>
#include <variant>

namespace {

// The diagnostic records of a handle, the password (if any) blotted out.
QString diagnostika(SQLSMALLINT tips, SQLHANDLE h, const QString& parole) {
    QStringList r;
    SQLCHAR stavoklis[6];
    SQLCHAR teksts[1024];
    SQLINTEGER kods = 0;
    SQLSMALLINT garums = 0;
    for (SQLSMALLINT i = 1;
         h && SQLGetDiagRec(tips, h, i, stavoklis, &kods, teksts, sizeof teksts, &garums) == SQL_SUCCESS; ++i)
        r << QStringLiteral("[%1] %2").arg(QString::fromLatin1(reinterpret_cast<char*>(stavoklis), 5),
                                           QString::fromUtf8(reinterpret_cast<char*>(teksts)));
    return core::hideSecrets(r.join(u'\n'), {parole});
}

bool labi(SQLRETURN r) {
    return r == SQL_SUCCESS || r == SQL_SUCCESS_WITH_INFO;
}

class OdbcAvots : public UvsAvots {
public:
    OdbcAvots(const QString& virkne, const QString& parole) : m_parole(parole) {
        if (!labi(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env)))
            throw core::Error(QStringLiteral("ODBC vide nav pieejama"));
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        if (!labi(SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc)))
            throw core::Error(diagnostika(SQL_HANDLE_ENV, m_env, m_parole));
        SQLSetConnectAttr(m_dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(30), 0);
        QByteArray v = virkne.toUtf8();
        const SQLRETURN r = SQLDriverConnect(m_dbc, nullptr, reinterpret_cast<SQLCHAR*>(v.data()),
                                             SQLSMALLINT(v.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        v.fill('\0');
        if (!labi(r)) throw core::Error(diagnostika(SQL_HANDLE_DBC, m_dbc, m_parole));
        m_savienots = true;
    }
    ~OdbcAvots() override {
        if (m_savienots) SQLDisconnect(m_dbc);
        if (m_dbc) SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        if (m_env) SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }

    std::vector<QVariantList> vaicat(const QString& sql, const QVariantList& parametri) override {
        SQLHSTMT st = SQL_NULL_HSTMT;
        if (!labi(SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &st)))
            throw core::Error(diagnostika(SQL_HANDLE_DBC, m_dbc, m_parole));
        struct Atbrivot {
            SQLHSTMT h;
            ~Atbrivot() { SQLFreeHandle(SQL_HANDLE_STMT, h); }
        } atbrivot{st};
        const auto kluda = [&] { return core::Error(diagnostika(SQL_HANDLE_STMT, st, m_parole)); };
        QByteArray teksts = sql.toUtf8();
        if (!labi(SQLPrepare(st, reinterpret_cast<SQLCHAR*>(teksts.data()), SQLINTEGER(teksts.size()))))
            throw kluda();
        // the bound values must live until the statement has run
        std::vector<std::variant<SQLINTEGER, SQLBIGINT, double, QByteArray>> vertibas;
        std::vector<SQLLEN> garumi(size_t(parametri.size()));
        vertibas.reserve(size_t(parametri.size()));
        for (qsizetype i = 0; i < parametri.size(); ++i) {
            const QVariant& p = parametri[i];
            SQLLEN& g = garumi[size_t(i)];
            SQLRETURN r;
            const auto nr = SQLUSMALLINT(i + 1);
            if (p.isNull()) {
                vertibas.emplace_back(QByteArray());
                g = SQL_NULL_DATA;
                r = SQLBindParameter(st, nr, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 1, 0, nullptr, 0, &g);
            } else if (p.typeId() == QMetaType::Int) {
                auto& v = std::get<SQLINTEGER>(vertibas.emplace_back(SQLINTEGER(p.toInt())));
                g = 0;
                r = SQLBindParameter(st, nr, SQL_PARAM_INPUT, SQL_C_SLONG, SQL_INTEGER, 0, 0, &v, 0, &g);
            } else if (p.typeId() == QMetaType::LongLong || p.typeId() == QMetaType::UInt) {
                auto& v = std::get<SQLBIGINT>(vertibas.emplace_back(SQLBIGINT(p.toLongLong())));
                g = 0;
                r = SQLBindParameter(st, nr, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &v, 0, &g);
            } else if (p.typeId() == QMetaType::Double) {
                auto& v = std::get<double>(vertibas.emplace_back(p.toDouble()));
                g = 0;
                r = SQLBindParameter(st, nr, SQL_PARAM_INPUT, SQL_C_DOUBLE, SQL_DOUBLE, 0, 0, &v, 0, &g);
            } else {
                auto& v = std::get<QByteArray>(vertibas.emplace_back(p.toString().toUtf8()));
                g = SQLLEN(v.size());
                r = SQLBindParameter(st, nr, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                     SQLULEN(std::max<qsizetype>(1, v.size())), 0, v.data(), g, &g);
            }
            if (!labi(r)) throw kluda();
        }
        const SQLRETURN izp = SQLExecute(st);
        if (!labi(izp) && izp != SQL_NO_DATA) throw kluda();
        SQLSMALLINT kolonnas = 0;
        if (!labi(SQLNumResultCols(st, &kolonnas))) throw kluda();
        std::vector<bool> skaitlis(size_t(kolonnas), false);
        for (SQLSMALLINT k = 0; k < kolonnas; ++k) {
            SQLSMALLINT tips = 0, nulles = 0, decimali = 0, vg = 0;
            SQLULEN izmers = 0;
            SQLCHAR vards[256];
            if (!labi(SQLDescribeCol(st, SQLUSMALLINT(k + 1), vards, sizeof vards, &vg, &tips, &izmers,
                                     &decimali, &nulles)))
                throw kluda();
            switch (tips) {
            case SQL_TINYINT:
            case SQL_SMALLINT:
            case SQL_INTEGER:
            case SQL_BIGINT:
            case SQL_DECIMAL:
            case SQL_NUMERIC:
            case SQL_REAL:
            case SQL_FLOAT:
            case SQL_DOUBLE:
                skaitlis[size_t(k)] = true;
                break;
            default:
                break;
            }
        }
        std::vector<QVariantList> rindas;
        for (;;) {
            const SQLRETURN f = kolonnas > 0 ? SQLFetch(st) : SQL_NO_DATA;
            if (f == SQL_NO_DATA) break;
            if (!labi(f)) throw kluda();
            QVariantList rinda;
            for (SQLSMALLINT k = 0; k < kolonnas; ++k)
                rinda << vertiba(st, SQLUSMALLINT(k + 1), skaitlis[size_t(k)], kluda);
            rindas.push_back(std::move(rinda));
        }
        return rindas;
    }

private:
    template <class Kluda>
    static QVariant vertiba(SQLHSTMT st, SQLUSMALLINT k, bool skaitlis, const Kluda& kluda) {
        SQLLEN g = 0;
        if (skaitlis) {
            double d = 0;
            if (!labi(SQLGetData(st, k, SQL_C_DOUBLE, &d, sizeof d, &g))) throw kluda();
            return g == SQL_NULL_DATA ? QVariant() : QVariant(d);
        }
        QByteArray teksts;
        char buferis[512];
        for (;;) {
            const SQLRETURN r = SQLGetData(st, k, SQL_C_CHAR, buferis, sizeof buferis, &g);
            if (r == SQL_NO_DATA) break;
            if (!labi(r)) throw kluda();
            if (g == SQL_NULL_DATA) return {};
            // a long value comes in pieces, each but the last filling the buffer (less its terminator)
            const qsizetype n = (g == SQL_NO_TOTAL || g >= SQLLEN(sizeof buferis))
                                    ? qsizetype(sizeof buferis) - 1
                                    : qsizetype(g);
            teksts.append(buferis, n);
            if (r == SQL_SUCCESS) break;
        }
        return QString::fromUtf8(teksts);
    }

    QString m_parole;
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    bool m_savienots = false;
};

QString vertibaVirknei(const QString& v) {
    if (!v.contains(u';') && !v.contains(u'{') && !v.contains(u'}') && v.trimmed() == v) return v;
    QString b = v;
    b.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return u'{' + b + u'}';
}

} // namespace

std::unique_ptr<UvsAvots> AtvertUvsOdbc(const QString& virkne, const QString& parole) {
    return std::make_unique<OdbcAvots>(virkne, parole);
}

QString UvsOdbcVirkne(const QString& dsn, const QString& lietotajs, const QString& parole) {
    return QStringLiteral("DSN=%1;UID=%2;PWD=%3")
        .arg(vertibaVirknei(dsn), vertibaVirknei(lietotajs), vertibaVirknei(parole));
}
