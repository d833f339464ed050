/*
 * Makes and checks salted, iterated SHA-256 password records. HashPassword draws a 16-byte random
 * salt, runs Digest for kRounds rounds and writes "sha256:rounds:salthex:hashhex". CheckPassword
 * splits a stored record, recomputes the hash with its salt and round count, and compares every
 * byte.
 */
#include "password_hash.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>

namespace vortel::club {

namespace {

// Enough rounds to slow down guessing from a stolen file, few enough that
// a log-in stays instant.
constexpr int kRounds = 4096;
// This caps the round count read from a stored record at 1,048,576, limiting how long one check
// can run.
constexpr int kMaxRounds = 1 << 20;

QByteArray Digest(std::string_view password, const QByteArray& salt, int rounds) {
  const QByteArray pw(password.data(), static_cast<qsizetype>(password.size()));
  // The first round hashes salt plus password, and each later round hashes the previous hash, salt
  // and password. With rounds = 1 there is a single hash.
  QByteArray h = QCryptographicHash::hash(salt + pw, QCryptographicHash::Sha256);
  for (int i = 1; i < rounds; ++i) h = QCryptographicHash::hash(h + salt + pw, QCryptographicHash::Sha256);
  return h;
}

}  // namespace

std::string HashPassword(std::string_view password) {
  QByteArray salt(16, '\0');
  // The 16 salt bytes are filled as four 32-bit words.
  QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), salt.size() / 4);
  const QByteArray hash = Digest(password, salt, kRounds);
  return "sha256:" + std::to_string(kRounds) + ":" + salt.toHex().toStdString() + ":" + hash.toHex().toStdString();
}

bool CheckPassword(std::string_view password, std::string_view stored) {
  const QList<QByteArray> parts = QByteArray(stored.data(), static_cast<qsizetype>(stored.size())).split(':');
  // A record with other than four parts, or a tag other than "sha256", never matches.
  if (parts.size() != 4 || parts[0] != "sha256") return false;
  bool ok = false;
  const int rounds = parts[1].toInt(&ok);
  // A non-numeric count, 0, a negative count, or one above kMaxRounds is refused before any
  // hashing.
  if (!ok || rounds < 1 || rounds > kMaxRounds) return false;
  const QByteArray salt = QByteArray::fromHex(parts[2]);
  const QByteArray expected = QByteArray::fromHex(parts[3]);
  const QByteArray actual = Digest(password, salt, rounds);
  // An empty salt fails, and so does a stored hash of another length, such as a truncated one.
  if (salt.isEmpty() || expected.size() != actual.size()) return false;
  // Every byte compared, so the time taken tells nothing.
  unsigned char diff = 0;
  for (qsizetype i = 0; i < actual.size(); ++i) diff |= static_cast<unsigned char>(actual[i] ^ expected[i]);
  return diff == 0;
}

}  // namespace vortel::club
