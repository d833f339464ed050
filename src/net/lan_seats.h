#pragma once
// Every instance shows its own player at seat 3, so each numbers the seats
// its own way. The host's numbering is the game's: its player at 3, the
// first guest (network number 2) at 1, the second guest or the computer at 2.
// Turning keeps the order of play 1 -> 2 -> 3 -> 1 on every instance.

namespace vortel::net {

// The local seat on the instance with `networkNumber` of the host's `hostSeat`.
constexpr int LocalSeat(int hostSeat, int networkNumber) {
  return ((hostSeat - networkNumber) % 3 + 3) % 3 + 1;
}

// The host's seat of a local seat: the inverse of LocalSeat.
constexpr int HostSeat(int localSeat, int networkNumber) {
  for (int hostSeat = 1; hostSeat <= 3; ++hostSeat)
    if (LocalSeat(hostSeat, networkNumber) == localSeat) return hostSeat;
  return 0;
}

// The host's seat where the player of `networkNumber` sits.
constexpr int HostSeatOfPlayer(int networkNumber) { return networkNumber == 1 ? 3 : networkNumber - 1; }

}  // namespace vortel::net
