// When DoEvents looks at the message queue.
// Under Wine every look is a round trip to the wineserver, and the clock lets events run a few
// hundred times a second, nearly always with nothing queued. So DoEvents looks whenever the
// program's own operations may have queued messages for its windows (paints above all), and
// otherwise at most once a millisecond: input and messages from outside are then handled at most
// that much later, which is the same as their arriving that much later.
#pragma once

namespace quorvel::win32 {

// A window of the program was made, shown, hidden, moved, reshaped, recoloured or destroyed, or
// a modal loop ran: the queue may hold messages the program itself caused.
void NoteOwnMessages();

// Whether DoEvents is to look at the queue now.
bool QueueLookDue();

// DoEvents has looked and dispatched everything the queue held.
void QueueLooked();

}  // namespace quorvel::win32
