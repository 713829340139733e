# Read by ctest once the test programs have listed their tests. Without the times of an earlier run, as in a fresh
# clone, ctest starts the tests in the order listed, so these, which take minutes under the sanitizers, would start
# near the end and run on alone while the other cores wait. A cost makes ctest start them first; the costs are their
# seconds under the sanitizers on a loaded machine. Once a tree has run its tests, ctest goes by their own times.
# A name that is no longer a test is passed over.
set(longest
    Journey.Monkey 600
    Journey.EveryWindowInChinese 1800
    Journey.EveryWindowInEnglish 1750
    Journey.GalleryChineseOddWindows 410
    Journey.GalleryEnglishOddWindows 405
    Journey.GalleryChineseEvenWindows 400
    Journey.GalleryEnglishEvenWindows 395
    Journey.LeavingASceneWhileItLoadsLeavesNothingBehind 220
    Journey.PartyRoom 145
    Journey.LuckyClub 125
    Journey.RecoveryFromAKilledServer 125
    SandboxProgram.KilledTwentyTimesDuringSignUpsPurchasesAndGiftsItLosesNothingThatItAnswered 300
    Journey.PartyGifts 120
    Journey.MallGiftBetweenTwoPlayers 120
    Journey.TheCrowdKeepsClearOfThePlayerInRealTime 115)
while(longest)
    list(POP_FRONT longest name seconds)
    set_tests_properties(${name} PROPERTIES COST ${seconds})
endwhile()

# The walks to every window go through every stage of theirs one after another, each a walk from the main screen:
# under the sanitizers they take far longer than a test that hangs would be given.
set_tests_properties(Journey.EveryWindowInEnglish Journey.EveryWindowInChinese PROPERTIES TIMEOUT 5400)

# The monkey plays two clients, each a process of its own with its socket, mixer and decoding threads. The real-time
# crowd runs the sandbox as a program of its own on the wall's clock beside the client, which must keep up with it.
set_tests_properties(Journey.Monkey Journey.TheCrowdKeepsClearOfThePlayerInRealTime PROPERTIES PROCESSORS 2)
