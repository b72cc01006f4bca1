@echo off
rem Viser nogle oplysninger om maskinen og venter på en tast.
echo Computer: %COMPUTERNAME%
echo Bruger:   %USERNAME%
echo Mappe:    %CD%
echo Dato:     %DATE%  Tid: %TIME%
pause
